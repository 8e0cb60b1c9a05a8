// The idle cost of the TIME 1 clock on Qt's real timers: runs the mode for a span (seconds, the first
// argument, 60 by default) and reports the CPU time the process used and the timer wake-ups per second.
// Game controllers are watched as in the program; "controller" as the second argument attaches one, made
// inside SDL, for the whole span.
#include "desktop/qt/qt_timer.h"
#include "desktop/sdl/sdl_controllers.h"
#include "display/face.h"
#include "game/controller_input.h"
#include "game/handheld.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/support/handheld_access.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_sound_library.h"
#include "tests/support/scripted_random.h"
#include "tests/support/settable_local_time.h"
#include "tests/support/virtual_pad.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

double cpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int spanSeconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const bool withController = argc > 2 && std::string(argv[2]) == "controller";
    if (spanSeconds <= 0 || (argc > 2 && !withController)) {
        std::fprintf(stderr, "usage: %s [seconds [controller]]\n", argv[0]);
        return 2;
    }

    using namespace brelko;
    Face face;
    QtTimerFactory timers;
    test::MemoryTextStore store;
    Settings settings{store};
    test::RecordingSoundLibrary library;
    test::RecordingDesktop desktop;
    SoundOutput sound{library, settings, desktop, timers};
    test::ScriptedRandom random;
    SystemLocalTime localTime;
    Handheld handheld{face, timers, settings, sound, random, localTime};

    ControllerInput controllerInput;
    SdlControllers controllers{controllerInput};
    if (!controllers.start()) {
        std::fprintf(stderr, "SDL's controller subsystem did not start\n");
        return 1;
    }
    std::unique_ptr<test::VirtualPad> pad;
    if (withController) {
        pad = std::make_unique<test::VirtualPad>();
        controllers.poll();
        if (controllers.attached() != 1) {
            std::fprintf(stderr, "the virtual controller was not taken up\n");
            return 1;
        }
    }

    long firings = 0;
    long colonChanges = 0;
    bool colon = false;
    // The clock's handler is wrapped to count its firings, as the core's tests rig the handheld.
    Timer& clockTimer = *test::HandheldAccess::state(handheld).clockDisplays.clockTimer;
    const auto handler = std::move(clockTimer.onTimer);
    clockTimer.onTimer = [&] {
        ++firings;
        handler();
        const bool now = face.image(ImageId::im_panel_time_colon).visible;
        colonChanges += now != colon ? 1 : 0;
        colon = now;
    };

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    handheld.setMode(ModeTime1);
    QTimer::singleShot(spanSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);

    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    const long switches = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw);
    std::printf("controllers=%d\n", controllers.attached());
    std::printf("span_s=%d timer_firings=%ld wakeups_per_s=%.3f colon_changes=%ld\n", spanSeconds, firings,
                static_cast<double>(firings) / spanSeconds, colonChanges);
    std::printf("cpu_ms=%.3f cpu_percent=%.5f context_switches_per_s=%.3f\n", cpu * 1000,
                100 * cpu / spanSeconds, static_cast<double>(switches) / spanSeconds);
    return 0;
}
