#include "desktop/sdl/sdl_library.h"

#include "platform/shared_library.h"

namespace brelko {

namespace {

const SdlLibrary* load() {
    static SdlLibrary library;
    const SharedLibrary sdl("libSDL2-2.0.so.0");
    const bool complete = sdl.bind("SDL_SetHint", library.SetHint) &&
                          sdl.bind("SDL_SetHintWithPriority", library.SetHintWithPriority) &&
                          sdl.bind("SDL_ResetHint", library.ResetHint) &&
                          sdl.bind("SDL_InitSubSystem", library.InitSubSystem) &&
                          sdl.bind("SDL_QuitSubSystem", library.QuitSubSystem) &&
                          sdl.bind("SDL_RWFromFile", library.RWFromFile) &&
                          sdl.bind("SDL_PollEvent", library.PollEvent) &&
                          sdl.bind("SDL_GameControllerOpen", library.GameControllerOpen) &&
                          sdl.bind("SDL_GameControllerClose", library.GameControllerClose) &&
                          sdl.bind("SDL_GameControllerGetJoystick", library.GameControllerGetJoystick) &&
                          sdl.bind("SDL_JoystickInstanceID", library.JoystickInstanceID);
    return complete ? &library : nullptr;
}

} // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* const library = load();
    return library;
}

} // namespace brelko
