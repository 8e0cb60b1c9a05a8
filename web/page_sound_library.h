#pragma once

#include "sound/sound_library.h"

namespace brelko {

// The six sound calls on the page's Web Audio: a sample is a WAV file the core's check lets through,
// handed to the browser to decode; each play starts a new buffer source at its volume, so plays overlap
// as on a mixer with free channels. The page makes its audio context at the visitor's first click or
// key, so nothing sounds before it; a suspended device is the audio context suspended.
class PageSoundLibrary : public SoundLibrary {
public:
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
    int mixRate_ = 22050;
};

} // namespace brelko
