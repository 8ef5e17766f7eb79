#include "window/chime_player.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QResource>
#include <QtEndian>

#include "resources/embedded.h"

namespace horlo {
namespace {

constexpr int kReleaseMarginMs = 1000;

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
    source_.setData(samples_);
    format_ = layout.format;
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
    release_.setInterval(static_cast<int>(format_.durationForBytes(static_cast<qint32>(samples_.size())) / 1000)
                         + kReleaseMarginMs);
    connect(&release_, &QTimer::timeout, sink_.get(), &QAudioSink::stop);
}

void ChimePlayer::Play()
{
    Prepare();
    if (!sink_)
        return;
    sink_->stop();
    source_.close();
    source_.open(QIODevice::ReadOnly);
    sink_->start(&source_);
    release_.start();
}

bool ChimePlayer::IsPlaying() const
{
    return sink_ && sink_->state() == QAudio::ActiveState;
}

}  // namespace horlo
