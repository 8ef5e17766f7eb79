// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The alarm chime: the executable's resource "WAVE" 102 (US English),
// played from memory by winmm's sndPlaySoundA with SND_MEMORY | SND_ASYNC.
// The call is made on a sound thread of its own: winmm waits there for the
// sound system (for a playback before it to let go, for a sound server
// that has stopped answering), and nothing on the window's thread ever
// waits on the sound.

#include <memory>

namespace horlo {

class Chime final {
public:
    Chime();
    // Leaves the sound thread to end by itself: a call stuck in the sound
    // system is never waited for.
    ~Chime();
    Chime(const Chime&) = delete;
    Chime& operator=(const Chime&) = delete;

    // Starts the sound thread, which loads winmm from the system folder;
    // once, and returns at once.
    void Prepare();
    // Asks for one playback and returns at once; a playback still running
    // is cut off by it. The playback keeps to the rule of
    // behaviour/late_chime.h, counted from this call. Without the resource,
    // winmm or a sound device nothing plays.
    void Play();

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);
    std::shared_ptr<Shared> shared_;
};

// Whether a sound thread has been started in this process: from then on
// winmm's threads may hang in the sound system (see program_end.h).
bool SoundThreadStarted();

}  // namespace horlo
