// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The chime the build synthesises: the exact file layout, and the sound
// its description promises.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/file_bytes.h"

namespace {

// Checks the built chime file byte by byte and by its sound. SetUp reads the file anew for each
// test and decodes what follows the 44-byte header into signed samples, which the sound checks
// measure for loudness and pitch. The last test runs the generator again and compares whole files.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    const std::string bytes = horlo::test::FileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Reads a little-endian number of up to 4 bytes, highest byte first: 22 56 00 00 (hex) gives
// 0x5622, or 22050. The caller keeps at + bytes within the data.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (auto i = static_cast<std::size_t>(bytes); i-- > 0;)
        v = (v << 8) | b[at + i];
    return v;
}

class Chime : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = ReadFile(HORLO_CHIME_PATH);
        // A fatal failure here also skips the test body, so later indexing can rely on the size.
        ASSERT_EQ(file.size(), 59436u);
        for (std::size_t at = 44; at + 1 < file.size(); at += 2)
            samples.push_back(static_cast<std::int16_t>(Le(file, at, 2)));
    }
    double Seconds(std::size_t i) const { return static_cast<double>(i) / 22050; }

    // Frequency from zero crossings in [from, to) seconds.
    double FrequencyBetween(double from, double to) const
    {
        // A full wave crosses zero twice, hence the halving: 458 crossings in 0.22 s give about
        // 1041 Hz. The loop reads samples[i + 1], so the range must end before the last sample.
        int crossings = 0;
        const auto end = static_cast<std::size_t>(to * 22050);
        for (auto i = static_cast<std::size_t>(from * 22050); i < end; ++i)
            if ((samples[i] < 0) != (samples[i + 1] < 0))
                ++crossings;
        return crossings / 2.0 / (to - from);
    }

    std::vector<std::uint8_t> file;
    std::vector<std::int16_t> samples;
};

TEST_F(Chime, HeaderIsAPlainPcmWave)
{
    const std::string ids[] = {std::string(file.begin(), file.begin() + 4), std::string(file.begin() + 8, file.begin() + 16),
                               std::string(file.begin() + 36, file.begin() + 40)};
    EXPECT_EQ(ids[0], "RIFF");
    EXPECT_EQ(ids[1], "WAVEfmt ");
    EXPECT_EQ(ids[2], "data");
    // Each row is offset, width in bytes, expected value. The sizes hang together: 59428 is the
    // file less 8 bytes, 59392 the file less its 44-byte header, or 29696 samples of 2 bytes.
    const std::pair<std::size_t, std::pair<int, std::uint32_t>> fields[] = {
        {4, {4, 59428}}, {16, {4, 16}}, {20, {2, 1}}, {22, {2, 1}}, {24, {4, 22050}},
        {28, {4, 44100}}, {32, {2, 2}}, {34, {2, 16}}, {40, {4, 59392}}};
    for (const auto& [at, field] : fields)
        EXPECT_EQ(Le(file, at, field.first), field.second) << "at offset " << at;
    EXPECT_EQ(samples.size(), 29696u);
}

TEST_F(Chime, SoundsAsATwoNoteChime)
{
    std::size_t loudest = 0;
    // The strict comparison keeps the first of equally loud samples.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > std::abs(samples[loudest]))
            loudest = i;
    EXPECT_EQ(samples[loudest], 16141);
    EXPECT_NEAR(Seconds(loudest), 0.31, 0.01);

    int preRoll = 0;
    for (std::size_t i = 0; Seconds(i) < 0.047; ++i)
        preRoll = std::max(preRoll, std::abs(int{samples[i]}));
    EXPECT_LE(preRoll, 8);  // near silence

    EXPECT_NEAR(FrequencyBetween(0.06, 0.28), 1040, 25);
    EXPECT_NEAR(FrequencyBetween(0.32, 1.2), 780, 20);

    // The last 500 samples, about 23 ms, must peak between 101 and 2016.
    int tail = 0;
    for (std::size_t i = samples.size() - 500; i < samples.size(); ++i)
        tail = std::max(tail, std::abs(int{samples[i]}));
    EXPECT_GT(tail, 100);      // not yet silent
    EXPECT_LT(tail, 16141 / 8);  // but faded
}

TEST_F(Chime, GeneratorWritesTheSameBytesEveryTime)
{
    const std::string again = ::testing::TempDir() + "chime-again.wav";
    ASSERT_EQ(std::system((std::string(HORLO_CHIME_GENERATOR) + " " + again).c_str()), 0);
    EXPECT_EQ(ReadFile(again), file);
}

}  // namespace
