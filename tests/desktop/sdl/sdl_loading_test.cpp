// Its own binary, linked without SDL: nothing else here may load SDL or the mixer first. Each case runs
// in a child process of its own, since a library once loaded stays for the rest of the process.
#include "desktop/sdl/sdl_controllers.h"
#include "desktop/sdl/sdl_sound_library.h"
#include "game/controller_input.h"
#include "tests/support/qt_application.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace brelko {
namespace {

bool mapped(const char* file) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(file) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whether SDL2 and its mixer are mapped into the process.
struct Mapped {
    bool sdl;
    bool mixer;
    bool operator==(const Mapped&) const = default;
};

Mapped mappedNow() {
    return {mapped("libSDL2-2.0.so"), mapped("libSDL2_mixer-2.0.so")};
}

std::ostream& operator<<(std::ostream& out, const Mapped& mapped) {
    return out << "SDL2 " << (mapped.sdl ? "mapped" : "not mapped") << ", SDL2_mixer "
               << (mapped.mixer ? "mapped" : "not mapped");
}

// What a child saw: the libraries at its start, after the set-up and after the action, and whether the
// action succeeded.
struct Seen {
    Mapped atStart;
    Mapped afterSetUp;
    Mapped afterAction;
    bool succeeded;
};

Seen inChild(const std::function<void()>& setUp, const std::function<bool()>& action) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Seen seen{};
        seen.atStart = mappedNow();
        setUp();
        seen.afterSetUp = mappedNow();
        seen.succeeded = action();
        seen.afterAction = mappedNow();
        const bool sent = write(channel[1], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    Seen seen{};
    const bool received = read(channel[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(received && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    return seen;
}

TEST(SdlLoadingTest, SdlAndItsMixerAreLoadedOnlyByWhatUsesThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Made in the child, which runs on a copy of this frame.
    SdlSoundLibrary sound;
    std::optional<test::QtApplication> app;
    QTemporaryDir devices;
    ControllerInput input;
    std::optional<SdlControllers> controllers;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> action;
        Mapped afterAction;
    };
    const Case cases[] = {
        {"the sound output opens",
         [&] { sound.init(22050, 64); },
         [&] { return sound.setOutput(SoundChoice::SoundServer); },
         {true, true}},
        {"the controllers start",
         [&] {
             app.emplace();
             controllers.emplace(input, devices.path());
         },
         [&] { return controllers->start(); },
         {true, false}},
        {"the controllers watch a device folder without a joystick",
         [&] {
             app.emplace();
             controllers.emplace(input, devices.path(), [](const std::string&) { return false; });
             std::ofstream(devices.filePath("event0").toStdString()) << "keyboard";
         },
         [&] {
             controllers->watch();
             return !controllers->running();
         },
         {false, false}},
        {"the controllers watch a device folder with a joystick",
         [&] {
             app.emplace();
             controllers.emplace(input, devices.path(), [](const std::string&) { return true; });
             std::ofstream(devices.filePath("event0").toStdString()) << "joystick";
         },
         [&] {
             controllers->watch();
             return controllers->running();
         },
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = inChild(c.setUp, c.action);
        EXPECT_EQ(seen.atStart, (Mapped{false, false}));
        EXPECT_EQ(seen.afterSetUp, (Mapped{false, false}));
        EXPECT_TRUE(seen.succeeded);
        EXPECT_EQ(seen.afterAction, c.afterAction);
    }
}

} // namespace
} // namespace brelko
