#include "web/page_sound_library.h"

#include "sound/wav_check.h"

#include <emscripten/emscripten.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace brelko {

// What the core holds of a sample: its number in the page's sample table.
struct SoundSample {
    int id;
};

namespace {

// The mixer's output is stereo.
constexpr int kOutputChannels = 2;

EM_JS(int, pageSampleLoad, (const char* name, const std::uint8_t* bytes, int size),
      { return Module.page.audio.load(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, pageSamplePlay, (int id, int volume), { Module.page.audio.play(id, volume); });
EM_JS(int, pageAudioPlaying, (), { return Module.page.audio.playing() ? 1 : 0; });
EM_JS(void, pageAudioSuspend, (), { Module.page.audio.suspend(); });
EM_JS(void, pageAudioResume, (), { Module.page.audio.resume(); });
EM_JS(void, pageSampleFree, (int id), { Module.page.audio.release(id); });
EM_JS(void, pageAudioClose, (), { Module.page.audio.close(); });

} // namespace

bool PageSoundLibrary::init(int mixRate, int) {
    mixRate_ = mixRate;
    return true;
}

// The browser has one output; the choice between the desktop's two has no meaning here.
bool PageSoundLibrary::setOutput(SoundChoice) {
    return true;
}

SampleHandle PageSoundLibrary::loadSample(const std::string& file) {
    if (!wavFileFitsMixer(file, mixRate_, kOutputChannels)) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const std::size_t slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return new SoundSample{pageSampleLoad(name.c_str(), bytes.data(), static_cast<int>(bytes.size()))};
}

void PageSoundLibrary::play(SampleHandle sample, int volume) {
    if (sample != nullptr) {
        pageSamplePlay(sample->id, volume);
    }
}

bool PageSoundLibrary::playing() {
    return pageAudioPlaying() != 0;
}

void PageSoundLibrary::suspend() {
    pageAudioSuspend();
}

void PageSoundLibrary::resume() {
    pageAudioResume();
}

void PageSoundLibrary::freeSample(SampleHandle sample) {
    if (sample != nullptr) {
        pageSampleFree(sample->id);
        delete sample;
    }
}

void PageSoundLibrary::close() {
    pageAudioClose();
}

} // namespace brelko
