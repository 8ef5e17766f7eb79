// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Reading the chime's format and samples out of a WAVE file.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sound/wave_reader.h"

using namespace horlo;

namespace {

// Gives the low `bytes` bytes of the value, least significant first, as WAVE stores its numbers:
// Little(400, 4) is 0x90 0x01 0x00 0x00. Higher bytes are dropped silently, and `bytes` must not
// pass 4, the width of the value.
std::string Little(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The length field counts the body alone, while a body of odd length is followed by one zero byte
// that it leaves out. "junk" with "abc" thus states 3 but takes 4 + 4 + 3 + 1 = 12 bytes, the 12
// in the row oddChunkIsPadded.
std::string Chunk(const std::string& id, const std::string& body)
{
    return id + Little(static_cast<std::uint32_t>(body.size()), 4) + body + std::string(body.size() % 2, '\0');
}

// Tag 1 is plain PCM, so a row that names only channels and bits gets an uncompressed format at
// 22050 Hz.
std::string Format(std::uint32_t channels, std::uint32_t bits, std::uint32_t tag = 1, std::uint32_t rate = 22050)
{
    // Bytes in one frame, a sample for each channel: 2 channels of 16 bits make 4, and so 88200
    // bytes a second at the default rate.
    const std::uint32_t frame = channels * bits / 8;
    return Chunk("fmt ", Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * frame, 4)
                             + Little(frame, 2) + Little(bits, 2));
}

// The stated size leaves out the first 8 bytes but counts the four of "WAVE", hence the 4.
std::string Riff(const std::string& chunks)
{
    return "RIFF" + Little(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const std::string kSamples(400, '\x11');

// One file and what reading it should give. Rows to be refused stop after `readable`, since the
// test compares the later fields only when samples were found.
struct Case {
    std::string name;
    std::string file;
    bool readable;
    std::size_t samplesAt = 0;  // offset of the first sample in the file
    std::size_t size = 0;
    SampleFormat format = SampleFormat::Signed16LittleEndian;
    unsigned channels = 1;
};

// googletest finds this when it prints a parameter, so a failing row shows its name and not the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class WaveReaderTest : public testing::TestWithParam<Case> {};

TEST_P(WaveReaderTest, FindsTheSamplesOrRefuses)
{
    const Case& c = GetParam();
    const std::optional<WaveSamples> samples = ReadWave(c.file.data(), c.file.size());
    // Beyond this line the result agrees with the row, so an empty one is an expected refusal with
    // nothing more to compare.
    ASSERT_EQ(samples.has_value(), c.readable);
    if (!samples)
        return;
    // Compares addresses, not contents: the samples must be a view into the file's own buffer,
    // which therefore has to outlive them.
    EXPECT_EQ(samples->data, reinterpret_cast<const unsigned char*>(c.file.data()) + c.samplesAt);
    EXPECT_EQ(samples->size, c.size);
    EXPECT_EQ(samples->format, c.format);
    EXPECT_EQ(samples->channels, c.channels);
    EXPECT_EQ(samples->rate, 22050u);
}

// fmt chunk: 8 + 16 bytes, after the 12 of the header.
constexpr std::size_t kAfterFormat = 12 + 24;

// The names become test names, so they must be unique and hold only letters and digits. Strings
// with zero bytes inside are given their length, or they would end at the first zero. In
// halfAFrameAtTheEndIsLeftOut, 398 bytes of 4-byte frames hold 99 whole ones, hence 396.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveReaderTest,
    testing::Values(
        Case{"plain16BitMono", Riff(Format(1, 16) + Chunk("data", kSamples)), true, kAfterFormat + 8, 400},
        Case{"listChunkBeforeFormat", Riff(Chunk("LIST", std::string("INFOISFT\4\0\0\0abc\0", 16)) + Format(1, 16) + Chunk("data", kSamples)),
             true, 12 + 8 + 16 + 24 + 8, 400},
        Case{"oddChunkIsPadded", Riff(Format(1, 16) + Chunk("junk", "abc") + Chunk("data", kSamples)), true,
             kAfterFormat + 12 + 8, 400},
        Case{"eightBitIsUnsigned", Riff(Format(1, 8) + Chunk("data", kSamples)), true, kAfterFormat + 8, 400,
             SampleFormat::Unsigned8},
        Case{"stereo", Riff(Format(2, 16) + Chunk("data", kSamples)), true, kAfterFormat + 8, 400,
             SampleFormat::Signed16LittleEndian, 2},
        Case{"halfAFrameAtTheEndIsLeftOut", Riff(Format(2, 16) + Chunk("data", kSamples.substr(0, 398))), true,
             kAfterFormat + 8, 396, SampleFormat::Signed16LittleEndian, 2},
        Case{"dataLongerThanTheFilePlaysWhatIsThere",
             Riff(Format(1, 16) + "data" + Little(100000, 4) + kSamples), true, kAfterFormat + 8, 400},
        Case{"cutInsideTheFormat", Riff(Format(1, 16)).substr(0, 30), false},
        Case{"cutBeforeTheSamples", Riff(Format(1, 16) + "da"), false},
        Case{"noDataChunk", Riff(Format(1, 16) + Chunk("LIST", "INFO")), false},
        Case{"emptyData", Riff(Format(1, 16) + Chunk("data", "")), false},
        Case{"dataWithoutFormat", Riff(Chunk("data", kSamples)), false},
        Case{"notRiff", "RIFX" + Riff(Format(1, 16) + Chunk("data", kSamples)).substr(4), false},
        Case{"notWave", Riff(Format(1, 16) + Chunk("data", kSamples)).replace(8, 4, "AVI "), false},
        Case{"compressed", Riff(Format(1, 16, 2) + Chunk("data", kSamples)), false},
        Case{"twentyFourBit", Riff(Format(1, 24) + Chunk("data", kSamples)), false},
        Case{"sixChannels", Riff(Format(6, 16) + Chunk("data", kSamples)), false},
        Case{"noRate", Riff(Format(1, 16, 1, 0) + Chunk("data", kSamples)), false},
        Case{"tooShortForAHeader", std::string("RIFF\4\0\0\0WAV", 11), false},
        Case{"empty", "", false}),
    [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

struct Playing {
    const char* name;
    SampleFormat format;
    unsigned channels;
    std::uint32_t rate;
    std::size_t bytes;
    std::int64_t ms;
};

// The chime's own length (29,696 frames at 22,050 Hz) among them: the
// alarm's sound is cut off by it (behaviour/late_chime.h).
TEST(WavePlayingTime, IsTheFramesOverTheRateRoundedUp)
{
    // The chime's 59392 bytes are 29696 frames, 1346.76 ms, rounded up to 1347. One frame beyond a
    // second already gives 1001, and no channels gives 0, where a frame has no size to divide by.
    for (const Playing& row : {
             Playing{"theChime", SampleFormat::Signed16LittleEndian, 1, 22050, 59392, 1347},
             Playing{"aSecondExactly", SampleFormat::Signed16LittleEndian, 1, 22050, 44100, 1000},
             Playing{"oneFrameMore", SampleFormat::Signed16LittleEndian, 1, 22050, 44102, 1001},
             Playing{"stereoHalvesIt", SampleFormat::Signed16LittleEndian, 2, 22050, 44100, 500},
             Playing{"eightBitDoublesIt", SampleFormat::Unsigned8, 1, 22050, 44100, 2000},
             Playing{"noChannels", SampleFormat::Unsigned8, 0, 22050, 44100, 0},
         }) {
        // No sample data is given: the length has to come from the format, channels, rate and byte
        // count alone.
        const WaveSamples samples{row.format, row.channels, row.rate, nullptr, row.bytes};
        EXPECT_EQ(PlayingMilliseconds(samples), row.ms) << row.name;
    }
}

}  // namespace
