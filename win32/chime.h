// SPDX-License-Identifier: MIT
#pragma once
// The alarm chime: the executable's resource "WAVE" 102 (US English),
// played from memory by winmm.

namespace horlo {

class Chime final {
public:
    Chime();
    // Starts one playback and returns at once; a playback still running is
    // cut off. Without the resource or a sound device nothing plays.
    void Play() const;

private:
    const void* bytes_ = nullptr;
};

}  // namespace horlo
