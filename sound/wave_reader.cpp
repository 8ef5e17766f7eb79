// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "sound/wave_reader.h"

#include <algorithm>
#include <string_view>

namespace horlo {
namespace {

// Walks the chunks of a RIFF file, noting the format and where the sample bytes lie, then checks
// what it gathered and trims it to whole frames. The result points into the caller's bytes, which
// must outlive it. The frame size is the unit for both the trimming and the playing time.
constexpr std::uint32_t kMaxRate = 384000;

// Puts the value together byte by byte, so neither the host's byte order nor the alignment of `at`
// matters. The caller makes sure that four bytes are there.
std::uint32_t Little32(const unsigned char* at)
{
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}
std::uint16_t Little16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

// Bytes of one frame: a sample for each channel.
std::size_t FrameBytes(const WaveSamples& samples)
{
    return std::size_t{samples.channels} * (samples.format == SampleFormat::Unsigned8 ? 1 : 2);
}

}  // namespace

std::optional<WaveSamples> ReadWave(const void* wave, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(wave);
    const std::string_view file(static_cast<const char*>(wave), size);
    if (size < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return std::nullopt;

    WaveSamples samples;
    unsigned bits = 0;
    bool haveFormat = false;
    bool haveData = false;
    // Room for a chunk's id and length is checked first, so `body` is at most `size` and the
    // subtraction below cannot wrap.
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t body = at + 8;
        // A chunk longer than the rest of the file was cut short: only the
        // samples can still be used as far as they go.
        const std::size_t length = std::min<std::size_t>(Little32(bytes + at + 4), size - body);
        if (id == "fmt ") {
            // The last field read below, the bits of a sample, starts at byte 14 and ends at 16.
            if (length < 16)
                return std::nullopt;
            haveFormat = Little16(bytes + body) == 1;  // plain PCM
            samples.channels = Little16(bytes + body + 2);
            samples.rate = Little32(bytes + body + 4);
            bits = Little16(bytes + body + 14);
        } else if (id == "data") {
            samples.data = bytes + body;
            samples.size = length;
            haveData = true;
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
    }

    // Checked after the walk, so the two chunks may come in either order. With the bits and
    // channels known to be good, a frame is 1 to 4 bytes and the remainder below never divides by
    // zero.
    if (!haveFormat || !haveData || (bits != 8 && bits != 16) || samples.channels < 1 || samples.channels > 2
        || samples.rate == 0 || samples.rate > kMaxRate)
        return std::nullopt;
    samples.format = bits == 8 ? SampleFormat::Unsigned8 : SampleFormat::Signed16LittleEndian;
    // Ten bytes of 16-bit stereo, at 4 bytes a frame, become 8.
    samples.size -= samples.size % FrameBytes(samples);
    if (samples.size == 0)
        return std::nullopt;
    return samples;
}

std::int64_t PlayingMilliseconds(const WaveSamples& samples)
{
    const std::size_t frame = FrameBytes(samples);
    // Samples left at their defaults have no channels and no rate, and either would be a division
    // by zero.
    if (frame == 0 || samples.rate == 0)
        return 0;
    const auto frames = static_cast<std::int64_t>(samples.size / frame);
    // Adding the rate less one rounds up: at 44100 frames a second, one frame gives 45099 / 44100
    // = 1, and 44100 frames give exactly 1000.
    return (frames * 1000 + samples.rate - 1) / samples.rate;
}

}  // namespace horlo
