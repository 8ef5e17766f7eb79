// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The sound output behind ChimePlayer. It lives in a module of its own,
// loaded on first use, so that the sound server's client library costs the
// window's start nothing.
//
// Every call returns at once, whatever the sound server does: the output
// talks to the server from a thread of its own.

#include "sound/wave_reader.h"

namespace horlo {

class ChimeOutput {
public:
    // Takes at most 100 ms. A playback still running stops.
    virtual ~ChimeOutput() = default;
    // Connects to the sound server ahead of a playback, unless connected.
    virtual void Connect() = 0;
    // Plays the samples once, from the start, cutting off a playback still running.
    virtual void Play() = 0;
};

// The module's entry point. The samples' bytes outlive the output. Returns
// nullptr where the output cannot start (no memory, no room for its
// thread), with errno saying why.
using CreateChimeOutput = ChimeOutput* (*)(const WaveSamples& samples);
inline constexpr const char* kCreateChimeOutputSymbol = "horlo_create_chime_output";
inline constexpr const char* kChimeModuleFile = "libhorlo-chime.so";

// The version of what program and module share: ChimeOutput, WaveSamples
// and the entry point. The module is loaded at the first countdown, so a
// program started before a package upgrade meets the new module; it calls
// into it only when the module answers with the version the program was
// built with. Raise it with every change to any of the three.
inline constexpr int kChimeOutputInterface = 1;
// The module's answer; a plain C function, callable whatever else changed.
using ChimeOutputInterfaceOf = int (*)();
inline constexpr const char* kChimeOutputInterfaceSymbol = "horlo_chime_output_interface";

}  // namespace horlo
