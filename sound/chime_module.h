// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Where the sound output's module is, and loading it.

#include <filesystem>
#include <string>

#include "sound/chime_output.h"

namespace horlo {

struct ChimeModule {
    CreateChimeOutput create = nullptr;  // nullptr when it could not be loaded
    std::string error;                   // why not
};

// Loads the module from its place relative to the program's own folder, the
// same in the build tree and once installed.
ChimeModule LoadChimeModule();
// Loads the module in that file. A file that is not a whole shared object
// of this machine (a file cut short, another machine's) is refused before
// the loader sees it, and the error says why. A module that does not answer
// with this program's kChimeOutputInterface is unloaded again, none of its
// other code called, and the error says so. A module in use stays loaded
// for the rest of the run: outputs, and threads they left behind, run its
// code. Once the loader has taken a file, the descriptor it was read
// through stays open for the rest of the run, whatever became of the module.
ChimeModule LoadChimeModule(const std::filesystem::path& file);

}  // namespace horlo
