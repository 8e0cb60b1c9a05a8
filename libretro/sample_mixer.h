#pragma once

#include "sound/sound_library.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brelko {

// The sound library of a front end that asks for its sound: the samples are decoded once into the mix
// rate, and every play starts a voice on a free channel (at most the channels of init, as many as the
// handheld may sound at once; a play with none free is dropped). mix() sums the voices into the next
// stereo frames, each at its play's volume, clipped to 16 bits.
class SampleMixer : public SoundLibrary {
public:
    SampleMixer();
    ~SampleMixer() override;

    bool init(int mixRate, int maxChannels) override;
    bool setOutput(SoundChoice output) override;
    // PCM WAV files of 8 or 16 bits, mono or stereo, at any rate (converted to the mix rate).
    SampleHandle loadSample(const std::string& file) override;
    void play(SampleHandle sample, int volume) override;
    bool playing() override { return !voices_.empty(); }
    // Nothing to let go: the front end takes the frames, silent or not.
    void suspend() override {}
    void resume() override {}
    void freeSample(SampleHandle sample) override;
    void close() override;

    int mixRate() const { return mixRate_; }

    // Fills interleaved left/right frames with the next frames of every voice; silence where none sounds.
    void mix(std::span<std::int16_t> stereo);

    // The voices sounding, for a saved state: each by its sample's place in load order, the frames it has
    // played and its volume.
    struct Voice {
        std::uint8_t sample = 0;
        std::uint32_t position = 0;
        std::uint8_t volume = 0;
        bool operator==(const Voice&) const = default;
    };
    std::vector<Voice> voices() const;
    int maxChannels() const { return maxChannels_; }
    // Whether every voice names a loaded sample within its length, at a volume of 0 to 100, and there
    // are no more voices than channels.
    bool voicesFit(const std::vector<Voice>& voices) const;
    // Takes voices back; false, changing nothing, when they do not fit.
    bool setVoices(const std::vector<Voice>& voices);

private:
    struct Playing {
        const SoundSample* sample;
        std::size_t position;
        int volume;
    };

    int mixRate_ = 22050;
    int maxChannels_ = 64;
    std::vector<std::unique_ptr<SoundSample>> samples_;
    std::vector<Playing> voices_;
};

} // namespace brelko
