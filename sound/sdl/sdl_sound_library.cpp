#include "sound/sdl/sdl_sound_library.h"

#include "platform/sdl/sdl_library.h"
#include "sound/sdl/mixer_library.h"
#include "sound/wav_check.h"

#include <cstdlib>
#include <span>
#include <vector>

namespace brelko {

namespace {

// Frames per mixing buffer: 11.6 ms at 22050 Hz, so a sound starts within a few milliseconds of its
// event. That is the span of the usual 512 frames at 44.1 kHz, which PipeWire and PulseAudio play
// without gaps; a smaller buffer would wake the mixer more often for no audible gain.
constexpr int kBufferFrames = 256;
constexpr int kOutputChannels = 2;

// The SDL drivers to try for an output, in order; the user's SDL_AUDIODRIVER replaces them, and none
// leaves the choice to SDL.
std::vector<const char*> driversFor(std::span<const char* const> outputDrivers) {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen != nullptr && *chosen != '\0') {
        return {chosen};
    }
    if (outputDrivers.empty()) {
        return {nullptr};
    }
    return {outputDrivers.begin(), outputDrivers.end()};
}

Mix_Chunk* chunkOf(SampleHandle sample) {
    return reinterpret_cast<Mix_Chunk*>(sample);
}

// SDL2 and its mixer, loaded on the first call. The mixer runs on SDL, so neither is of use alone; once
// this holds, an open device or a loaded sample vouches for both.
bool librariesLoaded() {
    return sdlLibrary() != nullptr && mixerLibrary() != nullptr;
}

} // namespace

SdlSoundLibrary::~SdlSoundLibrary() {
    shutDown();
}

bool SdlSoundLibrary::init(int mixRate, int maxChannels) {
    mixRate_ = mixRate;
    maxChannels_ = maxChannels;
    return true;
}

bool SdlSoundLibrary::setOutput(SoundChoice output) {
    return openFirst(soundChoiceEntry(output).drivers);
}

bool SdlSoundLibrary::openFirst(std::span<const char* const> drivers) {
    shutDown();
    for (const char* driver : driversFor(drivers)) {
        if (open(driver)) {
            return true;
        }
    }
    open("dummy");
    return false;
}

SampleHandle SdlSoundLibrary::loadSample(const std::string& file) {
    if (!open_) {
        openFirst({});
    }
    // A damaged file, or one whose header claims more than the mixer should hold, is never handed to it.
    if (!wavFileFitsMixer(file, mixRate_, kOutputChannels)) {
        return nullptr;
    }
    if (!librariesLoaded()) {
        return nullptr;
    }
    return reinterpret_cast<SampleHandle>(
        mixerLibrary()->LoadWAV_RW(sdlLibrary()->RWFromFile(file.c_str(), "rb"), 1));
}

void SdlSoundLibrary::play(SampleHandle sample) {
    if (sample != nullptr && open_) {
        mixerLibrary()->PlayChannelTimed(-1, chunkOf(sample), 0, -1);
    }
}

void SdlSoundLibrary::freeSample(SampleHandle sample) {
    // Freeing a chunk first halts every channel still playing it. A sample only exists once the
    // libraries are loaded.
    if (sample != nullptr) {
        mixerLibrary()->FreeChunk(chunkOf(sample));
    }
}

void SdlSoundLibrary::close() {
    shutDown();
}

// Opens the audio with one driver (null: SDL's own choice); false leaves the subsystem shut.
bool SdlSoundLibrary::open(const char* driver) {
    if (!librariesLoaded()) {
        return false;
    }
    const SdlLibrary& sdl = *sdlLibrary();
    const MixerLibrary& mixer = *mixerLibrary();
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which this program never
    // reads, so the process could no longer be ended by them.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // What the desktop's volume mixer lists the program and its stream as.
    sdl.SetHint(SDL_HINT_APP_NAME, "Brelko");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Game sounds");
    if (driver != nullptr) {
        sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool opened =
        sdl.InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        mixer.OpenAudioDevice(mixRate_, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0;
    sdl.ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer.AllocateChannels(maxChannels_);
    open_ = true;
    return true;
}

void SdlSoundLibrary::shutDown() {
    if (!open_) {
        return;
    }
    mixerLibrary()->CloseAudio();
    sdlLibrary()->QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace brelko
