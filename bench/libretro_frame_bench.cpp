// The libretro core's cost per frame, as a front end runs it at 60 frames a second: the idle start-up
// picture (nothing changes), the idle TIME 1 clock (its colon blinks twice a second), a Game A being
// played, and a state saved and taken back (as rewind and run-ahead do every frame).

#include "libretro/core_session.h"
#include "libretro/libretro_api.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brelko {
namespace {

constexpr std::int64_t kFrameUsec = 16'667;

// One session on the default skin, its settings in a scratch folder, and the RetroPad a benchmark holds.
struct Session {
    Session() {
        char folder[] = "/tmp/brelko-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            throw std::runtime_error("no scratch folder");
        }
        save = folder;
        session = CoreSession::open({BRELKO_DEFAULT_RUN_DIR, save, BRELKO_DEFAULT_RUN_DIR}, desktop);
        if (!session) {
            throw std::runtime_error("the default skin does not load");
        }
        frame();
    }
    ~Session() {
        session.reset();
        std::error_code error;
        std::filesystem::remove_all(save, error);
    }

    bool frame() {
        return session->runFrame(
            [this](unsigned port, unsigned device, unsigned, unsigned id) {
                return std::int16_t{port == 0 && device == RETRO_DEVICE_JOYPAD && id < 16 && pad[id]};
            },
            kFrameUsec, audio);
    }

    // A button held for a frame, then let go for one.
    void tap(unsigned id) {
        pad[id] = true;
        frame();
        pad[id] = false;
        frame();
    }

    std::filesystem::path save;
    RetroDesktop desktop;
    std::unique_ptr<CoreSession> session;
    std::array<bool, 16> pad{};
    std::vector<std::int16_t> audio;
};

// Frames sent and frames duplicated, as counters of the run.
void countFrames(benchmark::State& state, std::int64_t sent) {
    state.counters["sent"] = benchmark::Counter(static_cast<double>(sent));
    state.counters["duplicated"] = benchmark::Counter(static_cast<double>(state.iterations()) - sent);
}

// Idle frames: the start-up picture, where nothing changes, or TIME 1, whose colon blinks.
void BM_IdleFrame(benchmark::State& state) {
    Session s;
    if (state.range(0) != 0) {
        s.tap(RETRO_DEVICE_ID_JOYPAD_Y);
    }
    std::int64_t sent = 0;
    for (auto _ : state) {
        sent += s.frame() ? 1 : 0;
    }
    countFrames(state, sent);
}
BENCHMARK(BM_IdleFrame)->ArgName("clock")->Arg(0)->Arg(1);

// A player pressing a direction every six frames; a game that ends is started again.
void BM_GameAFrame(benchmark::State& state) {
    Session s;
    s.tap(RETRO_DEVICE_ID_JOYPAD_START);
    constexpr unsigned kDirections[] = {RETRO_DEVICE_ID_JOYPAD_UP, RETRO_DEVICE_ID_JOYPAD_X,
                                        RETRO_DEVICE_ID_JOYPAD_DOWN, RETRO_DEVICE_ID_JOYPAD_B};
    std::int64_t frame = 0;
    std::int64_t sent = 0;
    for (auto _ : state) {
        const unsigned direction = kDirections[static_cast<std::uint64_t>(frame / 6) * 2654435761U % 4];
        for (const unsigned id : kDirections) {
            s.pad[id] = frame % 6 < 2 && id == direction;
        }
        // Start again every minute: a game over's clock leads back to a new game.
        s.pad[RETRO_DEVICE_ID_JOYPAD_START] = frame % 3600 == 0;
        sent += s.frame() ? 1 : 0;
        ++frame;
    }
    countFrames(state, sent);
}
BENCHMARK(BM_GameAFrame);

void BM_SaveAndTakeBackState(benchmark::State& state) {
    Session s;
    s.tap(RETRO_DEVICE_ID_JOYPAD_START);
    s.tap(RETRO_DEVICE_ID_JOYPAD_START);
    for (int i = 0; i < 300; ++i) {
        s.frame();
    }
    std::vector<std::uint8_t> block(s.session->stateSize());
    for (auto _ : state) {
        s.session->saveState(block);
        benchmark::DoNotOptimize(s.session->restoreState(block));
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(block.size()));
}
BENCHMARK(BM_SaveAndTakeBackState);

// The frame after a state is taken back: the whole face composed anew.
void BM_WholeFaceFrame(benchmark::State& state) {
    Session s;
    std::vector<std::uint8_t> block(s.session->stateSize());
    s.session->saveState(block);
    for (auto _ : state) {
        s.session->restoreState(block);
        benchmark::DoNotOptimize(s.frame());
    }
}
BENCHMARK(BM_WholeFaceFrame);

} // namespace
} // namespace brelko

BENCHMARK_MAIN();
