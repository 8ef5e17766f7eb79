#include "window/chime_player.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QResource>
#include <QtEndian>

#include "resources/embedded.h"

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

}  // namespace

// The sink leaves out the last part-filled period of a stream, so the
// samples are followed by enough silence to carry the chime's true end out.
class ChimePlayer::SamplesThenSilence : public QIODevice {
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

QByteArray EmbeddedChime()
{
    // The resource is stored uncompressed, so this is a view of the bytes
    // in the executable itself: valid for the whole run, nothing copied.
    const QResource chime(QString::fromUtf8(embedded::kChime));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(chime.data()), chime.size());
}

ChimePlayer::ChimePlayer(const QByteArray& wave, QObject* parent) : QObject(parent)
{
    const WaveLayout layout = ReadWaveLayout(wave);
    if (layout.format.isValid() && layout.dataSize > 0)
        samples_ = QByteArray::fromRawData(wave.constData() + layout.dataOffset, layout.dataSize);
    format_ = layout.format;
    source_ = std::make_unique<SamplesThenSilence>(
        samples_, format_.isValid() ? format_.bytesForDuration(kTrailingSilenceUs) : 0);
}

ChimePlayer::~ChimePlayer() = default;

void ChimePlayer::Prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    if (samples_.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format_))
        return;
    sink_ = std::make_unique<QAudioSink>(device, format_);
    // Stopping as soon as the sink has read the last sample would drop what
    // still waits in the server's buffer; release the stream once the whole
    // chime has surely been heard, so nothing idles on afterwards.
    release_.setSingleShot(true);
    release_.setInterval(static_cast<int>(format_.durationForBytes(static_cast<qint32>(source_->size())) / 1000)
                         + kReleaseMarginMs);
    connect(&release_, &QTimer::timeout, sink_.get(), &QAudioSink::stop);
}

void ChimePlayer::Play()
{
    Prepare();
    if (!sink_)
        return;
    sink_->stop();
    source_->close();
    source_->open(QIODevice::ReadOnly);
    sink_->start(source_.get());
    release_.start();
}

bool ChimePlayer::IsPlaying() const
{
    return sink_ && sink_->state() == QAudio::ActiveState;
}

}  // namespace horlo
