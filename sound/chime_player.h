// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Plays the alarm chime: one asynchronous playback of a WAVE file held in
// memory, never looped; a new playback cuts off one still running and starts
// the chime again. No call waits on the sound server. Without a sound output
// or server nothing plays, and standard error says so once.

#include <cstddef>
#include <memory>

namespace horlo {

class ChimeOutput;

class ChimePlayer final {
public:
    // wave: a whole RIFF WAVE file whose bytes outlive the player.
    ChimePlayer(const void* wave, std::size_t size);
    // Takes at most 100 ms, whatever the sound server does.
    ~ChimePlayer();
    ChimePlayer(const ChimePlayer&) = delete;
    ChimePlayer& operator=(const ChimePlayer&) = delete;

    // Loads the sound output and starts connecting to the sound server, so
    // that the alarm finds both ready. Play does it when nobody did.
    void Prepare();
    void Play();

private:
    const void* wave_;
    std::size_t size_;
    bool loaded_ = false;
    std::unique_ptr<ChimeOutput> output_;
};

}  // namespace horlo
