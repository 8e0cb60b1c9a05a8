#include "sound/sound_output.h"

#include "platform/case_blind_path.h"

namespace brelko {

namespace {

constexpr int kMixRate = 22050;
constexpr int kMaxChannels = 64;

// The six sample files in SampleTable order, relative to the current directory; each is found in
// whatever case its folder and name have on the disk.
constexpr const char* kSampleFiles[SampleCount] = {
    "Sound/Gameover.wav", "Sound/Got.wav",    "Sound/Miss.wav",
    "Sound/Start.wav",    "Sound/Moveup.wav", "Sound/Movedown.wav",
};

} // namespace

bool SoundOutput::Snd_Open() {
    library_.init(kMixRate, kMaxChannels);
    library_.setOutput(choice_);
    for (int i = 0; i < SampleCount; ++i) {
        SampleTable[i] = library_.loadSample(caseBlindPath(kSampleFiles[i]));
    }
    if (SampleTable[SampleGameover] != nullptr) {
        return true;
    }
    desktop_.showError("Sound folder unproperly installed. Please reinstall the game.");
    settings_.write(setting::SoundMode, -1);
    settings_.write(setting::SplashScreen, true);
    desktop_.requestTermination();
    return false;
}

void SoundOutput::Snd_Play(SampleId id) {
    if (!enabled()) {
        return;
    }
    library_.play(SampleTable[id]);
}

void SoundOutput::Snd_Close() {
    for (SampleHandle& sample : SampleTable) {
        library_.freeSample(sample);
        sample = nullptr;
    }
    library_.close();
}

} // namespace brelko
