#pragma once

#include "sound/sound_choice.h"

#include <string>

namespace brelko {

struct SoundSample;
using SampleHandle = SoundSample*;

// The six calls the program makes of its sound library.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;
    virtual bool init(int mixRate, int maxChannels) = 0;
    // Opens the device of a chosen output (never NoSound); false when it cannot be opened.
    virtual bool setOutput(SoundChoice output) = 0;
    // Null when the file cannot be loaded: missing, damaged, or larger than the mixer should hold.
    virtual SampleHandle loadSample(const std::string& file) = 0;
    // Starts the sample on a free channel; a null sample is silent.
    virtual void play(SampleHandle sample) = 0;
    // A null sample is ignored.
    virtual void freeSample(SampleHandle sample) = 0;
    virtual void close() = 0;
};

} // namespace brelko
