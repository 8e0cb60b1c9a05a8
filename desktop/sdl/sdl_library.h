#pragma once

#include <SDL.h>

namespace brelko {

// The calls the sound library and the game controllers make of SDL2. SDL, with the audio, display and
// codec libraries it brings, is loaded when the sound output first opens or the controllers start, not
// with the program: a run without sound maps it only once its first frame is painted.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
    decltype(&SDL_ResetHint) ResetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_PollEvent) PollEvent = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
};

// SDL2's calls, loaded on the first call and kept to the end of the process; null when the library or
// one of its calls cannot be found.
const SdlLibrary* sdlLibrary();

} // namespace brelko
