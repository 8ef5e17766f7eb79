// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Reads the samples of a RIFF WAVE file held in memory, without copying
// them: where they are and how to play them.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace horlo {

enum class SampleFormat { Unsigned8, Signed16LittleEndian };

struct WaveSamples {
    SampleFormat format = SampleFormat::Signed16LittleEndian;
    unsigned channels = 0;
    std::uint32_t rate = 0;           // frames a second
    const unsigned char* data = nullptr;
    std::size_t size = 0;             // bytes, whole frames only
};

// Plain PCM, 8 or 16 bits, mono or stereo. Nothing for anything else, for a
// file cut short before its samples, or one without samples. A data chunk
// that claims more than the file holds gives the samples that are there.
std::optional<WaveSamples> ReadWave(const void* wave, std::size_t size);

// How long the samples play, in whole milliseconds rounded up.
std::int64_t PlayingMilliseconds(const WaveSamples& samples);

}  // namespace horlo
