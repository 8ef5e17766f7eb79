// The chime's sound output: one playback stream on the sound server
// (PulseAudio, or PipeWire's PulseAudio service), fed from the program's
// own memory by a thread of its own, so that nothing the window does while
// the alarm's box opens can starve it. Qt Multimedia's sink on Qt 6.4 was
// seen to stall part-way through a second playback in the same process.

#include <pulse/simple.h>

#include <QtEndian>
#include <atomic>
#include <cstring>
#include <string_view>
#include <thread>

#include "sound/chime_output.h"

namespace horlo {
namespace {

// Small enough that a new playback cuts the old one off at once and the
// end of the chime is drained quickly; large enough never to run dry.
constexpr std::uint32_t kBufferMs = 100;
constexpr std::size_t kChunkMs = 20;

struct WaveLayout {
    pa_sample_spec sampleFormat{};
    const char* data = nullptr;
    std::size_t dataSize = 0;
};

// Finds the format and the sample data of a RIFF WAVE file of 16-bit PCM.
WaveLayout ReadWaveLayout(const char* wave, qsizetype size)
{
    WaveLayout layout;
    const std::string_view file(wave, static_cast<std::size_t>(size));
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(wave);
    bool pcm16 = false;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t chunk = qFromLittleEndian<quint32>(bytes + at + 4);
        const std::size_t body = at + 8;
        if (chunk > file.size() - body)
            break;
        if (id == "fmt " && chunk >= 16) {
            pcm16 = qFromLittleEndian<quint16>(bytes + body) == 1 && qFromLittleEndian<quint16>(bytes + body + 14) == 16;
            layout.sampleFormat.format = PA_SAMPLE_S16LE;
            layout.sampleFormat.channels = static_cast<std::uint8_t>(qFromLittleEndian<quint16>(bytes + body + 2));
            layout.sampleFormat.rate = qFromLittleEndian<quint32>(bytes + body + 4);
        } else if (id == "data") {
            layout.data = wave + body;
            layout.dataSize = chunk;
        }
        at = body + chunk + (chunk & 1);
    }
    if (!pcm16 || !pa_sample_spec_valid(&layout.sampleFormat) || !layout.data || layout.dataSize == 0)
        return {};
    return layout;
}

class PulseChimeOutput final : public ChimeOutput {
public:
    explicit PulseChimeOutput(const WaveLayout& layout) : layout_(layout) {}
    ~PulseChimeOutput() override { StopPlayback(); }

    void Play() override
    {
        StopPlayback();
        stop_ = false;
        worker_ = std::thread([this] { Run(); });
    }

private:
    void StopPlayback()
    {
        stop_ = true;
        if (worker_.joinable())
            worker_.join();
    }

    void Run()
    {
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMs * 1000, &layout_.sampleFormat));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Horlo", PA_STREAM_PLAYBACK, nullptr, "Alarm chime",
                                          &layout_.sampleFormat, nullptr, &buffer, &error);
        if (stream) {
            const std::size_t chunk = pa_usec_to_bytes(kChunkMs * 1000, &layout_.sampleFormat);
            bool ok = true;
            for (std::size_t at = 0; ok && !stop_ && at < layout_.dataSize; at += chunk)
                ok = pa_simple_write(stream, layout_.data + at, std::min(chunk, layout_.dataSize - at), &error) == 0;
            if (stop_)
                pa_simple_flush(stream, &error);
            else if (ok)
                pa_simple_drain(stream, &error);
            pa_simple_free(stream);
        }
    }

    WaveLayout layout_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
};

}  // namespace
}  // namespace horlo

extern "C" Q_DECL_EXPORT horlo::ChimeOutput* horlo_create_chime_output(const char* wave, qsizetype size)
{
    const horlo::WaveLayout layout = horlo::ReadWaveLayout(wave, size);
    if (!layout.data)
        return nullptr;
    return new horlo::PulseChimeOutput(layout);
}
