#include "desktop/sdl/audio_drivers.h"
#include "sound/sound_choice.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace brelko {
namespace {

std::vector<std::string> named(const std::vector<const char*>& drivers) {
    std::vector<std::string> names;
    for (const char* driver : drivers) {
        names.push_back(driver != nullptr ? driver : "(SDL's choice)");
    }
    return names;
}

TEST(AudioDriversTest, PipeWireIsTriedOnlyWhereItsDaemonListensAndTheUsersDriverWins) {
    QTemporaryDir runtime;
    QTemporaryDir other;
    const std::string withSocket = runtime.path().toStdString();
    std::ofstream(std::filesystem::path(withSocket) / "pipewire-0").put('\0');
    std::ofstream(std::filesystem::path(withSocket) / "custom").put('\0');
    const std::string empty = other.path().toStdString();
    const std::vector<std::string> server = {"pipewire", "pulseaudio"};
    const std::vector<std::string> pulseOnly = {"pulseaudio"};

    const struct {
        const char* name;
        SoundChoice output;
        std::map<std::string, std::string> env;
        std::vector<std::string> expected;
    } cases[] = {
        {"no runtime folder", SoundChoice::SoundServer, {}, pulseOnly},
        {"no socket", SoundChoice::SoundServer, {{"XDG_RUNTIME_DIR", empty}}, pulseOnly},
        {"socket", SoundChoice::SoundServer, {{"XDG_RUNTIME_DIR", withSocket}}, server},
        {"PipeWire's own folder first",
         SoundChoice::SoundServer,
         {{"XDG_RUNTIME_DIR", withSocket}, {"PIPEWIRE_RUNTIME_DIR", empty}},
         pulseOnly},
        {"named remote",
         SoundChoice::SoundServer,
         {{"XDG_RUNTIME_DIR", withSocket}, {"PIPEWIRE_REMOTE", "custom"}},
         server},
        {"missing remote",
         SoundChoice::SoundServer,
         {{"XDG_RUNTIME_DIR", withSocket}, {"PIPEWIRE_REMOTE", "absent"}},
         pulseOnly},
        {"remote by path", SoundChoice::SoundServer, {{"PIPEWIRE_REMOTE", withSocket + "/custom"}}, server},
        {"ALSA", SoundChoice::Alsa, {{"XDG_RUNTIME_DIR", withSocket}}, {"alsa"}},
        {"the user's driver", SoundChoice::Alsa, {{"SDL_AUDIODRIVER", "disk"}}, {"disk"}},
        {"an empty SDL_AUDIODRIVER", SoundChoice::Alsa, {{"SDL_AUDIODRIVER", ""}}, {"alsa"}},
        {"no drivers listed", SoundChoice::NoSound, {}, {"(SDL's choice)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto env = [&c](const char* variable) -> const char* {
            const auto found = c.env.find(variable);
            return found != c.env.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(named(audioDriversFor(soundChoiceEntry(c.output).drivers, env)), c.expected);
    }
}

} // namespace
} // namespace brelko
