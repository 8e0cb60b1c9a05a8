#include "desktop/sdl/mixer_library.h"

#include "platform/shared_library.h"

namespace brelko {

namespace {

const MixerLibrary* load() {
    static MixerLibrary library;
    const SharedLibrary mixer("libSDL2_mixer-2.0.so.0");
    const bool complete = mixer.bind("Mix_OpenAudioDevice", library.OpenAudioDevice) &&
                          mixer.bind("Mix_CloseAudio", library.CloseAudio) &&
                          mixer.bind("Mix_AllocateChannels", library.AllocateChannels) &&
                          mixer.bind("Mix_LoadWAV_RW", library.LoadWAV_RW) &&
                          mixer.bind("Mix_GroupAvailable", library.GroupAvailable) &&
                          mixer.bind("Mix_Volume", library.Volume) &&
                          mixer.bind("Mix_PlayChannelTimed", library.PlayChannelTimed) &&
                          mixer.bind("Mix_Playing", library.Playing) &&
                          mixer.bind("Mix_FreeChunk", library.FreeChunk);
    return complete ? &library : nullptr;
}

} // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* const library = load();
    return library;
}

} // namespace brelko
