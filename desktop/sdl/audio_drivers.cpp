#include "desktop/sdl/audio_drivers.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace brelko {

namespace {

// The PipeWire daemon's socket as its clients find it: PIPEWIRE_REMOTE, an absolute path or a name in
// PIPEWIRE_RUNTIME_DIR (else XDG_RUNTIME_DIR), by default "pipewire-0".
bool pipeWireSocketExists(const EnvironmentLookup& env) {
    const char* remote = env("PIPEWIRE_REMOTE");
    const std::string name = remote != nullptr && *remote != '\0' ? remote : "pipewire-0";
    std::filesystem::path socket = name;
    if (socket.is_relative()) {
        const char* folder = env("PIPEWIRE_RUNTIME_DIR");
        if (folder == nullptr || *folder == '\0') {
            folder = env("XDG_RUNTIME_DIR");
        }
        if (folder == nullptr || *folder == '\0') {
            return false;
        }
        socket = std::filesystem::path(folder) / socket;
    }
    std::error_code error;
    return std::filesystem::exists(socket, error);
}

} // namespace

std::vector<const char*> audioDriversFor(std::span<const char* const> drivers, const EnvironmentLookup& env) {
    const char* chosen = env("SDL_AUDIODRIVER");
    if (chosen != nullptr && *chosen != '\0') {
        return {chosen};
    }
    if (drivers.empty()) {
        return {nullptr};
    }
    std::vector<const char*> tried;
    for (const char* driver : drivers) {
        if (std::string_view(driver) != "pipewire" || pipeWireSocketExists(env)) {
            tried.push_back(driver);
        }
    }
    return tried;
}

} // namespace brelko
