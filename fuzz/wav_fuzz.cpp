// libFuzzer entry for the sample check in front of the mixer: any file it lets through is loaded by
// SDL2_mixer, at the program's mix rate, without a fault and within libFuzzer's malloc limit, which
// lies just above the most the check lets a sample take.
#include "sound/wav_check.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (!brelko::wavFitsMixer(in, size, 22050, 2)) {
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    Mix_FreeChunk(chunk);
    return 0;
}
