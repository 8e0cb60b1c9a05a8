#include "skin/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelko::skin {

namespace {

constexpr double kLoudness = 0.28 * 32767;
constexpr double kFadeMs = 4.0;
// The buzzy tone of a piezo disc: a square wave built from its odd harmonics up to this frequency, so
// that none folds back below half the sample rate as a false tone.
constexpr double kHighestHarmonic = 9000;

double squareWave(double hertz, int sample) {
    const double phase = 2 * std::numbers::pi * hertz * sample / kSampleRate;
    double value = 0;
    for (int n = 1; n * hertz < kHighestHarmonic; n += 2) {
        value += std::sin(n * phase) / n;
    }
    return value * 4 / std::numbers::pi;
}

void appendLe(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

} // namespace

const std::vector<SoundFile>& soundFiles() {
    static const std::vector<SoundFile> files = {
        {"Gameover.wav",
         {{784, 260}, {0, 20}, {698, 260}, {0, 20}, {659, 260}, {0, 20}, {587, 260}, {0, 20}, {523, 420}}},
        {"Got.wav", {{1568, 40}, {0, 10}, {2093, 55}}},
        {"Miss.wav", {{880, 170}, {0, 30}, {587, 320}}},
        {"Start.wav",
         {{1047, 110},
          {0, 15},
          {1319, 110},
          {0, 15},
          {1568, 110},
          {0, 15},
          {2093, 130},
          {0, 80},
          {1568, 110},
          {0, 15},
          {2093, 320}}},
        {"Moveup.wav", {{1175, 60}}},
        {"Movedown.wav", {{988, 60}}},
    };
    return files;
}

std::vector<short> synthesize(const std::vector<Note>& notes) {
    std::vector<short> samples;
    for (const Note& note : notes) {
        const int count = note.milliseconds * kSampleRate / 1000;
        const int fade = static_cast<int>(kFadeMs * kSampleRate / 1000);
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (note.hertz > 0) {
                const double edge =
                    std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
                value = squareWave(note.hertz, i) * edge * kLoudness;
            }
            samples.push_back(static_cast<short>(std::lround(value)));
        }
    }
    return samples;
}

QByteArray wavFile(const std::vector<short>& samples) {
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray bytes("RIFF");
    appendLe(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    appendLe(bytes, 16, 4);              // format chunk size
    appendLe(bytes, 1, 2);               // PCM
    appendLe(bytes, 1, 2);               // mono
    appendLe(bytes, kSampleRate, 4);     // frames per second
    appendLe(bytes, kSampleRate * 2, 4); // bytes per second
    appendLe(bytes, 2, 2);               // bytes per frame
    appendLe(bytes, 16, 2);              // bits per sample
    bytes.append("data");
    appendLe(bytes, dataBytes, 4);
    for (short sample : samples) {
        appendLe(bytes, static_cast<quint16>(sample), 2);
    }
    return bytes;
}

} // namespace brelko::skin
