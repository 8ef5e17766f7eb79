// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What assistive technology (screen readers over AT-SPI) is told about the
// window beyond Qt's defaults: the main window is a frame, "Help!" is a
// link that can be pressed, and the rule across the window, being only
// decoration, is left out of the tree.

namespace horlo {

// Registers the roles with Qt's accessibility; safe to call more than once.
void InstallAccessibleRoles();

}  // namespace horlo
