#include "sound/sdl/sdl_sound_library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <vector>

namespace brelko {

namespace {

// Frames per mixing buffer: small (23 ms at 22050 Hz), so a sound starts promptly after its event.
constexpr int kBufferFrames = 512;
constexpr int kOutputChannels = 2;

// The SDL drivers to try for an output type, in order; the user's SDL_AUDIODRIVER replaces them.
std::vector<const char*> driversFor(int outputType) {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen != nullptr && *chosen != '\0') {
        return {chosen};
    }
    switch (outputType) {
    case 2:
        return {"pipewire", "pulseaudio"};
    case 1:
        return {"alsa"};
    default:
        return {nullptr};
    }
}

Mix_Chunk* chunkOf(SampleHandle sample) {
    return reinterpret_cast<Mix_Chunk*>(sample);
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

bool SdlSoundLibrary::setOutput(int outputType) {
    shutDown();
    for (const char* driver : driversFor(outputType)) {
        if (open(driver)) {
            return true;
        }
    }
    open("dummy");
    return false;
}

SampleHandle SdlSoundLibrary::loadSample(const std::string& file) {
    if (!open_) {
        setOutput(0);
    }
    return reinterpret_cast<SampleHandle>(Mix_LoadWAV(file.c_str()));
}

void SdlSoundLibrary::play(SampleHandle sample) {
    if (sample != nullptr && open_) {
        Mix_PlayChannel(-1, chunkOf(sample), 0);
    }
}

void SdlSoundLibrary::freeSample(SampleHandle sample) {
    // Mix_FreeChunk first halts every channel still playing the chunk.
    if (sample != nullptr) {
        Mix_FreeChunk(chunkOf(sample));
    }
}

void SdlSoundLibrary::close() {
    shutDown();
}

// Opens the audio with one driver (null: SDL's own choice); false leaves the subsystem shut.
bool SdlSoundLibrary::open(const char* driver) {
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which this program never
    // reads, so the process could no longer be ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(mixRate_, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(maxChannels_);
    open_ = true;
    return true;
}

void SdlSoundLibrary::shutDown() {
    if (!open_) {
        return;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace brelko
