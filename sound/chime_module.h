// SPDX-License-Identifier: MIT
#pragma once
// Where the sound output's module is, and loading it.

#include <string>

#include "sound/chime_output.h"

namespace horlo {

struct ChimeModule {
    CreateChimeOutput create = nullptr;  // nullptr when it could not be loaded
    std::string error;                   // why not
};

// Loads the module from its place relative to the program's own folder, the
// same in the build tree and once installed. It stays loaded for the rest
// of the run: outputs, and threads they left behind, run its code.
ChimeModule LoadChimeModule();

}  // namespace horlo
