// The idle cost of the TIME 1 clock on Qt's real timers: runs the mode for a span (seconds, the first
// argument, 60 by default) and reports the CPU time the process used and the timer wake-ups per second.
#include "display/face.h"
#include "game/handheld.h"
#include "platform/qt/qt_timer.h"
#include "platform/settings_store.h"
#include "sound/sound_output.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_sound_library.h"
#include "tests/support/scripted_random.h"
#include "tests/support/settable_local_time.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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
    if (spanSeconds <= 0) {
        std::fprintf(stderr, "usage: %s [seconds]\n", argv[0]);
        return 2;
    }

    using namespace brelko;
    Face face;
    QtTimerFactory timers;
    test::MemoryTextStore store;
    SettingsStore settings{store};
    test::RecordingSoundLibrary library;
    test::RecordingDesktop desktop;
    SoundOutput sound{library, settings, desktop};
    test::ScriptedRandom random;
    SystemLocalTime localTime;
    Handheld handheld{face, timers, settings, sound, random, localTime};
    handheld.segments.tables().build();

    long firings = 0;
    long colonChanges = 0;
    bool colon = false;
    const auto handler = std::move(handheld.Timer_Clock->onTimer);
    handheld.Timer_Clock->onTimer = [&] {
        ++firings;
        handler();
        const bool now = face.image(ImageId::im_panel_time_colon).visible;
        colonChanges += now != colon ? 1 : 0;
        colon = now;
    };

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    handheld.CurrentMode = ModeTime1;
    handheld.Gam_Set_Mode();
    QTimer::singleShot(spanSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);

    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    const long switches = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw);
    std::printf("span_s=%d timer_firings=%ld wakeups_per_s=%.3f colon_changes=%ld\n", spanSeconds, firings,
                static_cast<double>(firings) / spanSeconds, colonChanges);
    std::printf("cpu_ms=%.3f cpu_percent=%.5f context_switches_per_s=%.3f\n", cpu * 1000,
                100 * cpu / spanSeconds, static_cast<double>(switches) / spanSeconds);
    return 0;
}
