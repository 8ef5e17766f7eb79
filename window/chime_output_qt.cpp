// The chime's sound output through Qt Multimedia: a sink on the default
// audio device, fed from the program's own memory.

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cstring>

#include "window/chime_output.h"

namespace horlo {
namespace {

constexpr int kReleaseMarginMs = 1000;
constexpr qint64 kTrailingSilenceUs = 200'000;

struct WaveLayout {
    QAudioFormat format;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};

// Finds the format and the sample data of a RIFF WAVE file of 16-bit PCM.
WaveLayout ReadWaveLayout(const QByteArray& wave)
{
    WaveLayout layout;
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return layout;
    const auto* bytes = reinterpret_cast<const uchar*>(wave.constData());
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        if (size > wave.size() - body)
            break;
        if (id == "fmt " && size >= 16) {
            const int channels = qFromLittleEndian<quint16>(bytes + body + 2);
            const int rate = static_cast<int>(qFromLittleEndian<quint32>(bytes + body + 4));
            const int bits = qFromLittleEndian<quint16>(bytes + body + 14);
            if (qFromLittleEndian<quint16>(bytes + body) == 1 && bits == 16) {
                layout.format.setSampleRate(rate);
                layout.format.setChannelCount(channels);
                layout.format.setSampleFormat(QAudioFormat::Int16);
            }
        } else if (id == "data") {
            layout.dataOffset = body;
            layout.dataSize = size;
        }
        at = body + size + (size & 1);
    }
    return layout;
}

// The sink leaves out the last part-filled period of a stream, so the
// samples are followed by enough silence to carry the chime's true end out.
class SamplesThenSilence : public QIODevice {
public:
    SamplesThenSilence(const QByteArray& samples, qint64 silenceBytes)
        : samples_(samples), silenceBytes_(silenceBytes) {}
    qint64 size() const override { return samples_.size() + silenceBytes_; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 at = pos();
        const qint64 count = qBound<qint64>(0, size() - at, max);
        const qint64 fromSamples = qBound<qint64>(0, samples_.size() - at, count);
        if (fromSamples > 0)
            memcpy(out, samples_.constData() + at, static_cast<size_t>(fromSamples));
        memset(out + fromSamples, 0, static_cast<size_t>(count - fromSamples));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    qint64 silenceBytes_;
};

class QtChimeOutput final : public ChimeOutput {
public:
    QtChimeOutput(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& samples)
        : source_(samples, format.bytesForDuration(kTrailingSilenceUs)), sink_(device, format)
    {
        // Stopping as soon as the sink has read the last sample would drop
        // what still waits in the server's buffer; release the stream once
        // the whole chime has surely been heard, so nothing idles on.
        release_.setSingleShot(true);
        release_.setInterval(static_cast<int>(format.durationForBytes(static_cast<qint32>(source_.size())) / 1000)
                             + kReleaseMarginMs);
        QObject::connect(&release_, &QTimer::timeout, &sink_, &QAudioSink::stop);
    }

    void Play() override
    {
        sink_.stop();
        source_.close();
        source_.open(QIODevice::ReadOnly);
        sink_.start(&source_);
        release_.start();
    }

    bool IsPlaying() const override { return sink_.state() == QAudio::ActiveState; }

private:
    SamplesThenSilence source_;
    QAudioSink sink_;
    QTimer release_;
};

}  // namespace
}  // namespace horlo

extern "C" Q_DECL_EXPORT horlo::ChimeOutput* horlo_create_chime_output(const char* wave, qsizetype size)
{
    using namespace horlo;
    const QByteArray file = QByteArray::fromRawData(wave, size);
    const WaveLayout layout = ReadWaveLayout(file);
    if (!layout.format.isValid() || layout.dataSize <= 0)
        return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(layout.format))
        return nullptr;
    return new QtChimeOutput(device, layout.format, QByteArray::fromRawData(wave + layout.dataOffset, layout.dataSize));
}
