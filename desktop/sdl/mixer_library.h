#pragma once

#include <SDL_mixer.h>

namespace brelko {

// The calls the sound library makes of SDL2_mixer. The mixer, with the codec and audio libraries it
// brings, is loaded when the sound output is first opened, not with the program: a run without sound
// never maps it.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
};

// SDL2_mixer's calls, loaded on the first call and kept to the end of the process; null when the
// library or one of its calls cannot be found.
const MixerLibrary* mixerLibrary();

} // namespace brelko
