// The rhythm of Game A in the real program: the five windows created as the program entry creates them,
// the main window shown, Qt's precise timers and event loop. For the bands 0-99 (500 ms) and 100-199
// (440 ms) it runs a game of N ticks (200 by default, or the first argument) and reports the error of
// every tick's period against the nominal interval, and the cost of one tick: gameTick plus the
// repaint of the rectangles it changed.
//
// The game is kept going by a perfect player, not by changing the rules: after each tick, when an item
// waits at a station the hero does not stand at, the player presses and releases that station's
// direction button, so the next tick catches it. A player that good leaves its band in time; the only
// liberty taken is to lower the score by 60 between two ticks before a catch could take it out of the
// band, which keeps the item limit and the interval of the band and leaves the timer alone.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb shows the
// cost of painting to a real X server).
#include "bench/program_start.h"
#include "tests/support/handheld_access.h"

#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

using namespace brelko;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Nearest-rank percentile of a sample, 0 < p <= 1.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

// The direction button that leads to a station, pressed and released.
void pressStation(Handheld& handheld, int row, int column) {
    const LogicalButton direction = row == 1 ? (column == 4 ? LogicalButton::NW : LogicalButton::NE)
                                             : (column == 4 ? LogicalButton::SW : LogicalButton::SE);
    handheld.press(direction);
    handheld.release(direction);
}

// After a tick at most one item waits unattended at a station; the player goes there.
void playPerfectly(Handheld& handheld) {
    const HandheldState& seen = handheld.state();
    for (int row = 1; row <= 2; ++row) {
        for (int column : {4, 7}) {
            if (seen.itemLanes.at(row, column) == CellItem &&
                !(seen.heroRow == row && seen.heroColumn == column)) {
                pressStation(handheld, row, column);
                return;
            }
        }
    }
}

struct BandResult {
    std::vector<double> periodErrorsMs;
    std::vector<double> handlerUs;
    std::vector<double> repaintUs;
    int lowestScore = 0;
    int highestScore = 0;
};

// One game of Game A from its ready mode, started at startScore, until `ticks` ticks have fired.
// Returns false when a miss ended the game early.
bool runBand(bench::StartedProgram& run, int startScore, int nominalMs, int ticks, BandResult& result) {
    Handheld& handheld = run.program.handheld;
    // The bench keeps the score in its band and times the ticks by wrapping two handlers, as the core's
    // tests rig the handheld.
    HandheldState& state = test::HandheldAccess::state(handheld);
    MainWindow& mainWindow = *run.windows->mainWindow;
    QEventLoop loop;
    Clock::time_point previous;
    bool missed = false;
    // A band's top: two catches in one tick (before and after the advance) must not leave it.
    const int bandTop = startScore + 99;
    result.lowestScore = startScore;
    result.highestScore = startScore;

    const std::function<void()> ready = state.readyTimer->onTimer;
    state.readyTimer->onTimer = [&] {
        ready();
        if (!state.tickTimer->enabled()) {
            return;
        }
        if (startScore != 0) {
            // A catch that sets a new score band restarts the game timer at once.
            state.score = startScore;
            state.segments.showScore(state.score, true);
            test::HandheldAccess::routines(handheld).setLevel();
        }
        previous = Clock::now();
    };

    const std::function<void()> tick = state.tickTimer->onTimer;
    state.tickTimer->onTimer = [&] {
        const Clock::time_point fired = Clock::now();
        result.periodErrorsMs.push_back(msBetween(previous, fired) - nominalMs);
        previous = fired;
        if (state.score >= bandTop - 1) {
            state.score -= 60;
        }
        tick();
        const Clock::time_point ticked = Clock::now();
        QApplication::sendPostedEvents(&mainWindow, QEvent::UpdateRequest);
        const Clock::time_point painted = Clock::now();
        result.handlerUs.push_back(msBetween(fired, ticked) * 1000);
        result.repaintUs.push_back(msBetween(ticked, painted) * 1000);
        result.lowestScore = std::min(result.lowestScore, state.score);
        result.highestScore = std::max(result.highestScore, state.score);
        if (state.missTimer->enabled()) {
            missed = true;
            loop.quit();
            return;
        }
        if (static_cast<int>(result.periodErrorsMs.size()) == ticks) {
            loop.quit();
            return;
        }
        playPerfectly(handheld);
    };

    handheld.setMode(ModeGameAReady);
    loop.exec();
    test::HandheldAccess::routines(handheld).stopAllTimers();
    state.readyTimer->onTimer = ready;
    state.tickTimer->onTimer = tick;
    return !missed;
}

void report(const char* band, int nominalMs, const BandResult& result) {
    std::vector<double> absolute;
    std::vector<double> costUs;
    for (std::size_t i = 0; i < result.periodErrorsMs.size(); ++i) {
        absolute.push_back(std::fabs(result.periodErrorsMs[i]));
        costUs.push_back(result.handlerUs[i] + result.repaintUs[i]);
    }
    std::printf("band %s: nominal %d ms, %zu periods, scores %d..%d\n", band, nominalMs,
                result.periodErrorsMs.size(), result.lowestScore, result.highestScore);
    const auto [earliest, latest] =
        std::minmax_element(result.periodErrorsMs.begin(), result.periodErrorsMs.end());
    // The timer keeps its schedule: a late firing makes one period long and the next one short, while
    // the sum of the errors is how far the last tick lies from the schedule set at the game's start.
    const double drift = std::accumulate(result.periodErrorsMs.begin(), result.periodErrorsMs.end(), 0.0);
    std::printf(
        "  period error ms: median %+.3f, p99 |error| %.3f, earliest %+.3f, latest %+.3f, drift %+.3f\n",
        percentile(result.periodErrorsMs, 0.5), percentile(absolute, 0.99), *earliest, *latest, drift);
    std::printf("  tick cost us: median %.1f, p99 %.1f (handler with its canvas recomposition: median %.1f, "
                "p99 %.1f; repaint: median %.1f, p99 %.1f)\n",
                percentile(costUs, 0.5), percentile(costUs, 0.99), percentile(result.handlerUs, 0.5),
                percentile(result.handlerUs, 0.99), percentile(result.repaintUs, 0.5),
                percentile(result.repaintUs, 0.99));
}

} // namespace

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 200;
    if (ticks <= 0) {
        std::fprintf(stderr, "usage: %s [ticks per band]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settingsHome;
    if (!bench::prepareProgramStart("game_rhythm_bench", settingsHome)) {
        return 1;
    }
    QApplication app(argc, argv);
    bench::StartedProgram run;
    QApplication::processEvents();
    std::printf("platform %s, window %dx%d, %d ticks per band\n", qPrintable(QGuiApplication::platformName()),
                run.windows->mainWindow->width(), run.windows->mainWindow->height(), ticks);

    struct Band {
        const char* name;
        int startScore;
        int nominalMs;
    };
    for (const Band& band : {Band{"0-99", 0, 500}, Band{"100-199", 100, 440}}) {
        BandResult result;
        if (!runBand(run, band.startScore, band.nominalMs, ticks, result)) {
            std::fprintf(stderr, "game_rhythm_bench: a miss ended the %s game after %zu ticks\n", band.name,
                         result.periodErrorsMs.size());
            return 1;
        }
        report(band.name, band.nominalMs, result);
    }
    return 0;
}
