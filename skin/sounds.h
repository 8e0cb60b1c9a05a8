#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace brelko::skin {

inline constexpr int kSampleRate = 22050;

// One beep of a piezo buzzer: its pitch in hertz (0 for a rest) and its length in milliseconds.
struct Note {
    double hertz;
    int milliseconds;
};

// The six samples the program plays, by file name in the Sound folder.
struct SoundFile {
    std::string name;
    std::vector<Note> notes;
};
const std::vector<SoundFile>& soundFiles();

// 16-bit mono PCM samples of a tune: a soft square wave, each note faded in and out over a few
// milliseconds so no click is heard at its edges.
std::vector<short> synthesize(const std::vector<Note>& notes);

// A complete RIFF WAVE file of 16-bit mono PCM at kSampleRate.
QByteArray wavFile(const std::vector<short>& samples);

} // namespace brelko::skin
