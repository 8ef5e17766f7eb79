// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The session bus, where there is one, and none started for the program.
// Without one, libdbus launches a bus of its own for whatever asks for it
// first (Qt's accessibility bridge does at start-up), bound to the X
// display: that daemon, and the accessibility services it starts in turn,
// outlive the program until the X server ends.

#include <QString>

namespace horlo {

// Called before anything asks for the bus. Where the environment names no
// session bus and the user's runtime folder holds none (the socket of the
// per-user bus, which libdbus finds by itself), the bus address becomes
// one that fails at once: nothing is launched, and what wants the bus
// (accessibility, notifications) does without it, and Qt looks for no
// desktop portal on it. A bus that exists is used as ever.
void UseOnlyAnExistingSessionBus();

// The session bus's address, or empty when none is running: the one the
// environment names, or the per-user bus in $XDG_RUNTIME_DIR; never one
// that would start a bus ("autolaunch:"), nor the one that fails at once.
QString ExistingSessionBusAddress();

}  // namespace horlo
