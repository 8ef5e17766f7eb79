#pragma once
// Plays the embedded chime: one asynchronous playback straight from the
// program's own memory, never looped; a new playback cuts off one still
// running. Without an audio device or sound server nothing plays and
// nothing else happens.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;

namespace horlo {

class ChimePlayer : public QObject {
    Q_OBJECT
public:
    // wave: a whole RIFF WAVE file of PCM samples that outlives the player.
    explicit ChimePlayer(const QByteArray& wave, QObject* parent = nullptr);
    ~ChimePlayer() override;

    // Sets up the audio output, so the first playback starts at once.
    // Cheap when already done; Play does it when nobody did.
    void Prepare();
    void Play();
    bool IsPlaying() const;
    bool HasOutput() const { return sink_ != nullptr; }

private:
    bool prepared_ = false;
    QAudioFormat format_;
    QByteArray samples_;  // a view into the wave's data chunk
    class SamplesThenSilence;
    std::unique_ptr<SamplesThenSilence> source_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer release_;
};

// The chime embedded in the program: a RIFF WAVE file.
QByteArray EmbeddedChime();

}  // namespace horlo
