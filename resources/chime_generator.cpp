// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Writes the alarm chime as a RIFF WAVE file: 16-bit mono PCM at 22,050
// samples a second, 29,696 samples (1.3468 s). A two-note chime: 48 ms of
// near silence, a note near 1,040 Hz, then from 0.30 s a note a fourth
// lower, near 780 Hz, whose strike is the loudest moment (16,141 at 0.31 s)
// and which fades without quite reaching silence.
//
// Everything is computed from fixed constants, so every build writes the
// same samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr int kSamples = 29696;
constexpr double kLoudest = 16141;

struct Note {
    double start;     // s
    double frequency; // Hz
    double level;     // relative
    double attack;    // s, linear rise to full level
    double decay;     // s, time constant of the exponential fade
};

constexpr Note kFirst{0.048, 1040, 0.62, 0.004, 0.10};
constexpr Note kSecond{0.300, 780, 1.00, 0.010, 0.36};

double NoteAt(const Note& note, double t)
{
    const double since = t - note.start;
    if (since < 0)
        return 0;
    const double envelope = since < note.attack ? since / note.attack
                                                : std::exp(-(since - note.attack) / note.decay);
    const double phase = 2 * std::numbers::pi * note.frequency * since;
    // A faint octave overtone gives the bell its edge.
    return note.level * envelope * (std::sin(phase) + 0.18 * std::sin(2 * phase) * envelope);
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }

    std::vector<double> signal(kSamples);
    double peak = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        signal[i] = NoteAt(kFirst, t) + NoteAt(kSecond, t);
        if (std::abs(signal[i]) > std::abs(peak))
            peak = signal[i];
    }

    std::vector<std::int16_t> samples(kSamples);
    std::uint32_t noise = 0x2545F491u;  // a fixed seed: the same hiss every build
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double value = signal[i] * kLoudest / peak;  // the loudest sample comes out positive
        if (static_cast<double>(i) / kRate < kFirst.start) {
            noise = noise * 1664525u + 1013904223u;
            value += static_cast<double>(noise >> 30) - 1.5;  // a whisper, never true silence
        }
        samples[i] = static_cast<std::int16_t>(std::nearbyint(value));
    }

    const std::uint32_t dataBytes = kSamples * 2;
    std::vector<std::uint8_t> file;
    file.insert(file.end(), {'R', 'I', 'F', 'F'});
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);         // PCM
    PutLittleEndian(file, 1, 2);         // mono
    PutLittleEndian(file, kRate, 4);
    PutLittleEndian(file, kRate * 2, 4); // bytes a second
    PutLittleEndian(file, 2, 2);         // block align
    PutLittleEndian(file, 16, 2);        // bits a sample
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(file, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittleEndian(file, static_cast<std::uint16_t>(s), 2);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
