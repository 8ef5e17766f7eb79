#pragma once
// Plays the embedded chime: one asynchronous playback straight from the
// program's own memory, never looped; a new playback cuts off one still
// running. Without an audio device or sound server nothing plays and
// nothing else happens.

#include <QByteArray>
#include <memory>

namespace horlo {

class ChimeOutput;

class ChimePlayer {
public:
    // wave: a whole RIFF WAVE file of PCM samples that outlives the player.
    explicit ChimePlayer(const QByteArray& wave);
    ~ChimePlayer();

    // Loads the sound output, so the first playback has nothing left to
    // load. Cheap when already done; Play does it when nobody did.
    void Prepare();
    void Play();
    bool HasOutput() const { return output_ != nullptr; }

private:
    QByteArray wave_;
    bool prepared_ = false;
    std::unique_ptr<ChimeOutput> output_;
};

// The chime embedded in the program: a RIFF WAVE file.
QByteArray EmbeddedChime();

}  // namespace horlo
