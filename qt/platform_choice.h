// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once

namespace horlo {

// Ordinary Wayland clients can neither set their own translucency nor stay
// on top. Where an X server is reachable too (XWayland), run through it so
// both effects work, unless the user chose a platform himself.
void PreferX11WhereAvailable();

// Qt pushes a window's pixels to the X server through shared memory where
// it can, and then makes a round trip before each later repaint of that
// region, which wakes the program twice more each second. For a window
// this small, sending the pixels over the connection costs less. Unless
// the user chose otherwise.
void SendImagesOverTheConnection();

}  // namespace horlo
