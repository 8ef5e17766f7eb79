#pragma once
// The alarm chime: the executable's resource "WAVE" 102 (US English),
// played from memory by winmm's sndPlaySoundA.

namespace horlo {

class Chime {
public:
    Chime();
    // Loads winmm, once. Its sound drivers take a quarter of the program's
    // memory, so the window does not pay for them until a countdown starts.
    void Prepare();
    // Starts one playback and returns at once; a playback still running is
    // cut off. Without the resource or a sound device nothing plays.
    void Play();

private:
    using PlayFunction = int(__stdcall*)(const char*, unsigned);
    const void* bytes_ = nullptr;
    bool prepared_ = false;
    PlayFunction sndPlaySoundA_ = nullptr;
};

}  // namespace horlo
