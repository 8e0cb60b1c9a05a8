// The main window's costs: one segment change as the user sees it (the face model plus the repaint of
// the segment's rectangle), and the resident memory after the program's start-up against that of an
// empty Qt window. Runs on Qt's offscreen platform over the default skin in the run folder.
#include "app/program.h"
#include "app/unit1.h"
#include "dialogs/about.h"
#include "dialogs/keys.h"
#include "dialogs/manual.h"
#include "dialogs/splash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using namespace brelko;

namespace {

// VmRSS of this process in KiB.
double residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6));
        }
    }
    return 0;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// The five windows created as the program entry creates them.
struct Started {
    Program program;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TAboutForm> about;
    std::unique_ptr<TKeysForm> keys;
    std::unique_ptr<TManualForm> manual;
    std::unique_ptr<TSplashForm> splash;

    Started() {
        program.paths.configPath = std::string(BRELKO_DEFAULT_RUN_DIR) + "/Config.ini";
        form1 = std::make_unique<TForm1>(program);
        about = std::make_unique<TAboutForm>(program);
        program.aboutForm = about.get();
        keys = std::make_unique<TKeysForm>(program);
        program.keysForm = keys.get();
        manual = std::make_unique<TManualForm>(program);
        program.manualForm = manual.get();
        splash = std::make_unique<TSplashForm>(program);
        program.splashForm = splash.get();
        form1->show();
        settle();
    }
};

Started* started = nullptr;
double emptyWindowKiB = 0;
double startedKiB = 0;

void BM_SegmentChange(benchmark::State& state) {
    TForm1& form = *started->form1;
    const Image& segment = started->program.face.image(ImageId::im_panel_game_a);
    const QRect rect(segment.rect.left, segment.rect.top, segment.rect.width, segment.rect.height);
    bool lit = segment.visible;
    for (auto _ : state) {
        lit = !lit;
        started->program.face.setVisible(ImageId::im_panel_game_a, lit);
        form.repaint(rect);
    }
    state.counters["rect_px"] = rect.width() * rect.height();
}
BENCHMARK(BM_SegmentChange);

// Every segment switched at once, painted as the event loop paints: the changed rectangles collected,
// then one paint of their region.
void BM_AllSegmentsSwitch(benchmark::State& state) {
    bool lit = true;
    for (auto _ : state) {
        lit = !lit;
        started->program.handheld.segments.Vid_Show_All(lit);
        QApplication::sendPostedEvents(started->form1.get(), QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_AllSegmentsSwitch);

void BM_ResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(startedKiB);
    }
    state.counters["empty_window_KiB"] = emptyWindowKiB;
    state.counters["started_KiB"] = startedKiB;
    state.counters["difference_KiB"] = startedKiB - emptyWindowKiB;
}
BENCHMARK(BM_ResidentMemory)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Without the skin the program would stop at its modal error box.
    if (!QFile::exists(QStringLiteral(BRELKO_DEFAULT_RUN_DIR "/Config.ini"))) {
        std::fprintf(stderr, "shell_bench: no Config.ini in %s; build the brelko_skin target first\n",
                     BRELKO_DEFAULT_RUN_DIR);
        return 1;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // A throw-away settings folder: windowed, no sound, no splash, as a returning user starts.
    QTemporaryDir settingsHome;
    QDir(settingsHome.path()).mkpath("Orvantis");
    QFile conf(settingsHome.path() + "/Orvantis/Brelko50.conf");
    if (conf.open(QIODevice::WriteOnly)) {
        conf.write("[General]\nSoundMode=2\nSplashScreen=0\nFullscreenMode=0\n");
        conf.close();
    }
    setenv("XDG_CONFIG_HOME", settingsHome.path().toUtf8().constData(), 1);
    QDir::setCurrent(BRELKO_DEFAULT_RUN_DIR);

    QApplication app(argc, argv);
    {
        QWidget empty;
        empty.resize(562, 374);
        empty.show();
        settle();
        emptyWindowKiB = residentKiB();
    }
    Started run;
    startedKiB = residentKiB();
    started = &run;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
