#pragma once
// The sound output behind ChimePlayer. It lives in a module of its own,
// loaded on first use, so that the sound server's client library costs the
// window's start nothing.

#include <QtGlobal>

namespace horlo {

class ChimeOutput {
public:
    virtual ~ChimeOutput() = default;
    // Plays the samples once, from the start, cutting off a playback still running.
    virtual void Play() = 0;
};

// The module's one entry point: an output for a whole RIFF WAVE file of
// 16-bit PCM that outlives it, or nullptr for a file it cannot read.
// Without a sound server the output's playbacks are silent.
using CreateChimeOutput = ChimeOutput* (*)(const char* wave, qsizetype size);
inline constexpr const char* kCreateChimeOutputSymbol = "horlo_create_chime_output";

}  // namespace horlo
