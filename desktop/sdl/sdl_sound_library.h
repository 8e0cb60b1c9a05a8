#pragma once

#include "sound/sound_library.h"

#include <span>

namespace brelko {

// The sound library on SDL2_mixer. The device opens when the output is set (or, failing that, at the
// first load), with the drivers that output stands for; SDL_AUDIODRIVER in the environment wins. When
// no device opens, SDL's silent "dummy" driver takes its place, so samples still load and play unheard.
// A suspended device is closed with the driver kept, so resuming it is quick.
class SdlSoundLibrary : public SoundLibrary {
public:
    ~SdlSoundLibrary() override;

    bool init(int mixRate, int maxChannels) override;
    bool setOutput(SoundChoice output) override;
    SampleHandle loadSample(const std::string& file) override;
    void play(SampleHandle sample, int volume) override;
    bool playing() override;
    void suspend() override;
    void resume() override;
    void freeSample(SampleHandle sample) override;
    void close() override;

private:
    bool openFirst(std::span<const char* const> drivers);
    bool open(const char* driver);
    bool openDevice();
    void shutDown();

    int mixRate_ = 22050;
    int maxChannels_ = 64;
    // The audio subsystem runs with a driver; the device is open unless suspended.
    bool open_ = false;
    bool suspended_ = false;
};

} // namespace brelko
