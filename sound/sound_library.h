#pragma once

#include "sound/sound_choice.h"

#include <string>

namespace brelko {

struct SoundSample;
using SampleHandle = SoundSample*;

// The calls the program makes of its sound library.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;
    virtual bool init(int mixRate, int maxChannels) = 0;
    // Opens the device of a chosen output (never NoSound); false when it cannot be opened, in which case
    // samples still load.
    virtual bool setOutput(SoundChoice output) = 0;
    // Null when the file cannot be loaded: missing, damaged, or larger than the mixer should hold.
    virtual SampleHandle loadSample(const std::string& file) = 0;
    // Starts the sample on a free channel at a volume of 1 to 100 percent; a null sample is silent.
    virtual void play(SampleHandle sample, int volume) = 0;
    // Whether any sample is still sounding.
    virtual bool playing() = 0;
    // Lets go of the device while nothing sounds, so neither the program nor the sound server wakes for
    // it, keeping the samples; resume takes it back before the next play.
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // A null sample is ignored.
    virtual void freeSample(SampleHandle sample) = 0;
    virtual void close() = 0;
};

} // namespace brelko
