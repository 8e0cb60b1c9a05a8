// The main window's costs: one segment change as the user sees it (the face model plus the repaint of
// the segment's rectangle), and the resident memory after the program's start-up against that of an
// empty Qt window. Runs on Qt's offscreen platform over the default skin in the run folder.
#include "bench/program_start.h"
#include "display/segments.h"

#include <QApplication>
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

bench::StartedProgram* started = nullptr;
double emptyWindowKiB = 0;
double startedKiB = 0;

void BM_SegmentChange(benchmark::State& state) {
    MainWindow& mainWindow = *started->windows->mainWindow;
    const Image& segment = started->program.face.image(ImageId::im_panel_game_a);
    const QRect rect(segment.rect.left, segment.rect.top, segment.rect.width, segment.rect.height);
    bool lit = segment.visible;
    for (auto _ : state) {
        lit = !lit;
        started->program.face.setVisible(ImageId::im_panel_game_a, lit);
        mainWindow.repaint(rect);
    }
    state.counters["rect_px"] = rect.width() * rect.height();
}
BENCHMARK(BM_SegmentChange);

// Every segment switched at once, painted as the event loop paints: the changed rectangles collected,
// then one paint of their region.
void BM_AllSegmentsSwitch(benchmark::State& state) {
    Segments segments{started->program.face};
    segments.tables().build();
    bool lit = true;
    for (auto _ : state) {
        lit = !lit;
        segments.showAll(lit);
        QApplication::sendPostedEvents(started->windows->mainWindow.get(), QEvent::UpdateRequest);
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
    QTemporaryDir settingsHome;
    if (!bench::prepareProgramStart("shell_bench", settingsHome)) {
        return 1;
    }
    QApplication app(argc, argv);
    {
        QWidget empty;
        empty.resize(562, 374);
        empty.show();
        settle();
        emptyWindowKiB = residentKiB();
    }
    bench::StartedProgram run;
    settle();
    startedKiB = residentKiB();
    started = &run;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
