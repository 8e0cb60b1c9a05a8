// The cost of one game tick, logic only (the shell's repaint is measured elsewhere): the miss check,
// catches, the advance with its entry rules, the redraw of the twenty item images on the face model and
// one sound request. The hero is placed where the next catch needs it, so play never stops for a miss
// and the score runs through every band.
#include "display/face.h"
#include "game/handheld.h"
#include "host/manual_clock.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/support/handheld_access.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/settable_local_time.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brelko;

// Takes every request and only counts the plays.
class CountingSoundLibrary : public SoundLibrary {
public:
    bool init(int, int) override { return true; }
    bool setOutput(SoundChoice) override { return true; }
    SampleHandle loadSample(const std::string&) override { return reinterpret_cast<SampleHandle>(this); }
    void play(SampleHandle, int) override { ++plays; }
    bool playing() override { return false; }
    void suspend() override {}
    void resume() override {}
    void freeSample(SampleHandle) override {}
    void close() override {}
    long plays = 0;
};

// Puts the hero at a waiting item, else where the next advance brings one.
void placeHero(HandheldState& h) {
    for (int row = 1; row <= 2; ++row) {
        for (int column : {4, 7}) {
            if (h.itemLanes.at(row, column) == CellItem) {
                h.heroColumn = column;
                h.heroRow = row;
                return;
            }
        }
    }
    const int row = h.gamePhase;
    for (int column : {4, 7}) {
        if (h.itemLanes.at(row, row == 1 ? column - 1 : column + 1) != CellEmpty) {
            h.heroColumn = column;
            h.heroRow = row;
            return;
        }
    }
}

void oneTick(benchmark::State& state, GameMode readyMode) {
    Face face;
    ManualClock clock;
    test::MemoryTextStore store;
    Settings settings{store};
    CountingSoundLibrary library;
    test::RecordingDesktop desktop;
    SoundOutput sound{library, settings, desktop, clock};
    SeededRandom random;
    random.seed(1);
    test::SettableLocalTime localTime;
    Handheld handheld{face, clock, settings, sound, random, localTime};
    sound.choose(SoundChoice::SoundServer);
    sound.openOutput();
    handheld.setMode(readyMode);
    clock.advance(1750);

    HandheldState& rigged = test::HandheldAccess::state(handheld);
    for (auto _ : state) {
        placeHero(rigged);
        test::HandheldAccess::routines(handheld).gameTick();
    }
    if (handheld.state().missStation != 0) {
        state.SkipWithError("a tick found a miss");
    }
    state.counters["score"] = handheld.state().score;
    state.counters["sounds"] = static_cast<double>(library.plays);
}

void BM_GameTickA(benchmark::State& state) {
    oneTick(state, ModeGameAReady);
}
void BM_GameTickB(benchmark::State& state) {
    oneTick(state, ModeGameBReady);
}

BENCHMARK(BM_GameTickA);
BENCHMARK(BM_GameTickB);

} // namespace

BENCHMARK_MAIN();
