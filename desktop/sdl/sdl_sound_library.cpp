#include "desktop/sdl/sdl_sound_library.h"

#include "desktop/sdl/audio_drivers.h"
#include "desktop/sdl/mixer_library.h"
#include "desktop/sdl/sdl_library.h"
#include "platform/program_identity.h"
#include "sound/wav_check.h"

#include <cstdlib>
#include <string>

namespace brelko {

namespace {

// Frames per mixing buffer: 11.6 ms at 22050 Hz, so a sound starts within a few milliseconds of its
// event. That is the span of the usual 512 frames at 44.1 kHz, which PipeWire and PulseAudio play
// without gaps; a smaller buffer would wake the mixer more often for no audible gain.
constexpr int kBufferFrames = 256;
constexpr int kOutputChannels = 2;

Mix_Chunk* chunkOf(SampleHandle sample) {
    return reinterpret_cast<Mix_Chunk*>(sample);
}

// SDL2 and its mixer, loaded on the first call. The mixer runs on SDL, so neither is of use alone; once
// this holds, an open device or a loaded sample vouches for both.
bool librariesLoaded() {
    return sdlLibrary() != nullptr && mixerLibrary() != nullptr;
}

// What the desktop's volume mixer lists the program and its stream as: its name, the stream's, the role
// of a game and the program's icon. SDL passes the names to every server and the role to PipeWire;
// PulseAudio takes the rest from its environment, read when SDL connects. What the user set stays.
void describeStream(const SdlLibrary& sdl) {
    sdl.SetHint(SDL_HINT_APP_NAME, "Brelko");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Game sounds");
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "Game");
    setenv("PULSE_PROP_media.role", "game", 0);
    setenv("PULSE_PROP_application.icon_name", kDesktopId, 0);
    setenv("PIPEWIRE_PROPS", (std::string("{ application.icon-name = ") + kDesktopId + " }").c_str(), 0);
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
    for (const char* driver : audioDriversFor(drivers, [](const char* name) { return std::getenv(name); })) {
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

// The channel takes its volume before the sample starts, so no buffer of it is mixed at another volume
// and the samples still sounding keep theirs.
void SdlSoundLibrary::play(SampleHandle sample, int volume) {
    if (sample == nullptr || !open_ || suspended_) {
        return;
    }
    const MixerLibrary& mixer = *mixerLibrary();
    const int channel = mixer.GroupAvailable(-1);
    if (channel < 0) {
        return;
    }
    mixer.Volume(channel, (volume * MIX_MAX_VOLUME + 50) / 100);
    mixer.PlayChannelTimed(channel, chunkOf(sample), 0, -1);
}

bool SdlSoundLibrary::playing() {
    return open_ && !suspended_ && mixerLibrary()->Playing(-1) > 0;
}

void SdlSoundLibrary::suspend() {
    if (open_ && !suspended_) {
        mixerLibrary()->CloseAudio();
        suspended_ = true;
    }
}

void SdlSoundLibrary::resume() {
    if (open_ && suspended_) {
        suspended_ = !openDevice();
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
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which this program never
    // reads, so the process could no longer be ended by them.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    describeStream(sdl);
    if (driver != nullptr) {
        sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool opened = sdl.InitSubSystem(SDL_INIT_AUDIO) == 0 && openDevice();
    sdl.ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    suspended_ = false;
    return true;
}

// The device on the audio subsystem's driver, with the program's channels.
bool SdlSoundLibrary::openDevice() {
    const MixerLibrary& mixer = *mixerLibrary();
    if (mixer.OpenAudioDevice(mixRate_, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        return false;
    }
    mixer.AllocateChannels(maxChannels_);
    return true;
}

void SdlSoundLibrary::shutDown() {
    if (!open_) {
        return;
    }
    if (!suspended_) {
        mixerLibrary()->CloseAudio();
    }
    sdlLibrary()->QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    suspended_ = false;
}

} // namespace brelko
