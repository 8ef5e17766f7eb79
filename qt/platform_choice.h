// SPDX-License-Identifier: MIT
#pragma once

namespace horlo {

// Ordinary Wayland clients can neither set their own translucency nor stay
// on top. Where an X server is reachable too (XWayland), run through it so
// both effects work, unless the user chose a platform himself.
void PreferX11WhereAvailable();

}  // namespace horlo
