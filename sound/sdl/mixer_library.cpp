#include "sound/sdl/mixer_library.h"

#include <SDL.h>

namespace brelko {

namespace {

constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

template <typename Call> bool bind(void* object, const char* name, Call& call) {
    call = reinterpret_cast<Call>(SDL_LoadFunction(object, name));
    return call != nullptr;
}

// Never unloaded: samples and the open device belong to the library until the process ends.
const MixerLibrary* load() {
    static MixerLibrary library;
    void* object = SDL_LoadObject(kMixerFile);
    if (object == nullptr) {
        return nullptr;
    }
    const bool complete = bind(object, "Mix_OpenAudioDevice", library.OpenAudioDevice) &&
                          bind(object, "Mix_CloseAudio", library.CloseAudio) &&
                          bind(object, "Mix_AllocateChannels", library.AllocateChannels) &&
                          bind(object, "Mix_LoadWAV_RW", library.LoadWAV_RW) &&
                          bind(object, "Mix_PlayChannelTimed", library.PlayChannelTimed) &&
                          bind(object, "Mix_FreeChunk", library.FreeChunk);
    return complete ? &library : nullptr;
}

} // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* const library = load();
    return library;
}

} // namespace brelko
