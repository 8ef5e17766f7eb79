// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "sound/chime_player.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "sound/chime_module.h"
#include "sound/chime_output.h"
#include "sound/wave_reader.h"

namespace horlo {

// Turns the wave bytes into a sound output when one is first needed, and hands playback to it.
// Prepare reads the samples, loads the module and creates the output from them, each step only if
// the one before it succeeded. Play runs Prepare itself while there is no output, and does nothing
// if there is still none afterwards. Once made, the output is kept, and further Prepare calls only
// ask it to connect.
ChimePlayer::ChimePlayer(const void* wave, std::size_t size) : wave_(wave), size_(size) {}

ChimePlayer::~ChimePlayer() = default;

void ChimePlayer::Prepare()
{
    if (output_) {
        output_->Connect();
        return;
    }
    if (loaded_)
        return;  // it failed once, and it was said
    // Set before the first step that can fail, so that an early return below still uses up the one
    // attempt.
    loaded_ = true;
    const std::optional<WaveSamples> samples = ReadWave(wave_, size_);
    if (!samples) {
        std::fprintf(stderr, "horlo: no sound: the chime is not a WAVE file of 8- or 16-bit PCM\n");
        return;
    }
    const ChimeModule module = LoadChimeModule();
    if (!module.create) {
        std::fprintf(stderr, "horlo: no sound: %s\n", module.error.c_str());
        return;
    }
    // Cleared so that a failure that leaves errno alone prints no reason, instead of one left over
    // from an earlier call.
    errno = 0;
    output_.reset(module.create(*samples));
    if (!output_) {
        const int why = errno;
        const std::string reason = why ? ": " + std::error_code(why, std::generic_category()).message() : "";
        std::fprintf(stderr, "horlo: no sound: the sound output could not start%s\n", reason.c_str());
        return;
    }
    output_->Connect();
}

void ChimePlayer::Play()
{
    if (!output_)
        Prepare();
    if (output_)
        output_->Play();
}

}  // namespace horlo
