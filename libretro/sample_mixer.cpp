#include "libretro/sample_mixer.h"

#include "platform/regular_file.h"
#include "sound/wav_check.h"

#include <algorithm>
#include <string_view>

namespace brelko {

// A sample: mono frames at the mix rate.
struct SoundSample {
    std::vector<std::int16_t> frames;
};

namespace {

constexpr int kOutputChannels = 2;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)])} << (8 * i);
    }
    return value;
}

struct Pcm {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::string_view data;
};

// The format and data chunks of a RIFF WAVE of plain PCM; nothing for anything else.
std::optional<Pcm> pcmOf(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    Pcm pcm;
    bool format = false;
    for (std::size_t at = 12; file.size() - at >= 8;) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = littleEndian(file, at + 4, 4);
        if (size > file.size() - at - 8) {
            return std::nullopt;
        }
        const std::string_view body = file.substr(at + 8, size);
        if (id == "fmt " && size >= 16) {
            const std::uint32_t tag = littleEndian(body, 0, 2);
            pcm.channels = static_cast<int>(littleEndian(body, 2, 2));
            pcm.rate = static_cast<int>(littleEndian(body, 4, 4));
            pcm.bits = static_cast<int>(littleEndian(body, 14, 2));
            format = tag == 1 && (pcm.channels == 1 || pcm.channels == 2) &&
                     (pcm.bits == 8 || pcm.bits == 16) && pcm.rate > 0;
        } else if (id == "data") {
            pcm.data = body;
            return format ? std::optional<Pcm>(pcm) : std::nullopt;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Frame i of the sound, its channels averaged, as a 16-bit sample.
int monoFrame(const Pcm& pcm, std::size_t i) {
    const std::size_t bytes = static_cast<std::size_t>(pcm.bits / 8);
    int sum = 0;
    for (int c = 0; c < pcm.channels; ++c) {
        const std::size_t at =
            (i * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)) * bytes;
        sum += pcm.bits == 8 ? (static_cast<int>(static_cast<std::uint8_t>(pcm.data[at])) - 128) << 8
                             : static_cast<std::int16_t>(littleEndian(pcm.data, at, 2));
    }
    return sum / pcm.channels;
}

} // namespace

SampleMixer::SampleMixer() = default;
SampleMixer::~SampleMixer() = default;

bool SampleMixer::init(int mixRate, int maxChannels) {
    mixRate_ = mixRate;
    maxChannels_ = maxChannels;
    return true;
}

bool SampleMixer::setOutput(SoundChoice) {
    return true;
}

// A sample at another rate is taken to the mix rate by linear steps between its frames.
SampleHandle SampleMixer::loadSample(const std::string& file) {
    if (!wavFileFitsMixer(file, mixRate_, kOutputChannels)) {
        return nullptr;
    }
    const std::optional<std::string> content = readRegularFile(file, kMaxMixedSampleBytes);
    const std::optional<Pcm> pcm = content ? pcmOf(*content) : std::nullopt;
    if (!pcm) {
        return nullptr;
    }
    const std::size_t frames = pcm->data.size() / static_cast<std::size_t>(pcm->channels * pcm->bits / 8);
    auto sample = std::make_unique<SoundSample>();
    if (pcm->rate == mixRate_) {
        for (std::size_t i = 0; i < frames; ++i) {
            sample->frames.push_back(static_cast<std::int16_t>(monoFrame(*pcm, i)));
        }
    } else if (frames > 0) {
        const std::size_t converted =
            frames * static_cast<std::size_t>(mixRate_) / static_cast<std::size_t>(pcm->rate);
        for (std::size_t j = 0; j < converted; ++j) {
            const double at = static_cast<double>(j) * pcm->rate / mixRate_;
            const auto i = static_cast<std::size_t>(at);
            const double part = at - static_cast<double>(i);
            const int a = monoFrame(*pcm, i);
            const int b = i + 1 < frames ? monoFrame(*pcm, i + 1) : a;
            sample->frames.push_back(static_cast<std::int16_t>(a + (b - a) * part));
        }
    }
    samples_.push_back(std::move(sample));
    return samples_.back().get();
}

void SampleMixer::play(SampleHandle sample, int volume) {
    if (sample == nullptr || static_cast<int>(voices_.size()) >= maxChannels_ || sample->frames.empty()) {
        return;
    }
    voices_.push_back({sample, 0, std::clamp(volume, 0, 100)});
}

void SampleMixer::freeSample(SampleHandle sample) {
    std::erase_if(voices_, [sample](const Playing& voice) { return voice.sample == sample; });
    std::erase_if(samples_,
                  [sample](const std::unique_ptr<SoundSample>& own) { return own.get() == sample; });
}

void SampleMixer::close() {
    voices_.clear();
    samples_.clear();
}

void SampleMixer::mix(std::span<std::int16_t> stereo) {
    const std::size_t frames = stereo.size() / 2;
    std::vector<std::int32_t> sum(frames, 0);
    for (Playing& voice : voices_) {
        const std::vector<std::int16_t>& source = voice.sample->frames;
        const std::size_t count = std::min(frames, source.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) {
            sum[i] += source[voice.position + i] * voice.volume / 100;
        }
        voice.position += count;
    }
    std::erase_if(voices_,
                  [](const Playing& voice) { return voice.position >= voice.sample->frames.size(); });
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        stereo[2 * i] = value;
        stereo[2 * i + 1] = value;
    }
}

std::vector<SampleMixer::Voice> SampleMixer::voices() const {
    std::vector<Voice> out;
    for (const Playing& voice : voices_) {
        const auto at =
            std::find_if(samples_.begin(), samples_.end(),
                         [&](const std::unique_ptr<SoundSample>& s) { return s.get() == voice.sample; });
        out.push_back({static_cast<std::uint8_t>(at - samples_.begin()),
                       static_cast<std::uint32_t>(voice.position), static_cast<std::uint8_t>(voice.volume)});
    }
    return out;
}

bool SampleMixer::voicesFit(const std::vector<Voice>& voices) const {
    return static_cast<int>(voices.size()) <= maxChannels_ &&
           std::all_of(voices.begin(), voices.end(), [this](const Voice& voice) {
               return voice.sample < samples_.size() &&
                      voice.position < samples_[voice.sample]->frames.size() && voice.volume <= 100;
           });
}

bool SampleMixer::setVoices(const std::vector<Voice>& voices) {
    if (!voicesFit(voices)) {
        return false;
    }
    voices_.clear();
    for (const Voice& voice : voices) {
        voices_.push_back({samples_[voice.sample].get(), voice.position, voice.volume});
    }
    return true;
}

} // namespace brelko
