#include "display/face.h"
#include "game/handheld.h"
#include "host/manual_clock.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "settings/stored_settings.h"
#include "sound/sound_output.h"
#include "tests/support/handheld_access.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_sound_library.h"
#include "tests/support/settable_local_time.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace brelko {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr long kTicksPerGame = 200'000;
#else
constexpr long kTicksPerGame = 1'000'000;
#endif

constexpr std::array<LogicalButton, 4> kDirections = {LogicalButton::NW, LogicalButton::NE, LogicalButton::SW,
                                                      LogicalButton::SE};

LogicalButton directionTo(int column, int row) {
    return kDirections[(row - 1) * 2 + (column == 4 ? 0 : 1)];
}

// Both games played on virtual time by a seeded player who mostly heads for the next item and otherwise
// presses at random; every tick is checked against what the rules guarantee.
class Soak {
public:
    Soak() {
        sound.choose(SoundChoice::SoundServer);
        sound.openOutput();
        gameRandom.seed(20240611);
        clock.beforeFiring = [this](const Timer* fired) {
            if (fired == state.tickTimer.get()) {
                beforeTick();
            }
        };
        clock.afterFiring = [this](const Timer* fired) {
            if (fired == state.tickTimer.get()) {
                afterTick();
            }
        };
    }

    void run() {
        int game = ModeGameA;
        while (ticks_[0] < kTicksPerGame || ticks_[1] < kTicksPerGame) {
            playOneGame(game);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            game = game == ModeGameA ? ModeGameB : ModeGameA;
        }
        EXPECT_GT(games_, 100);
        EXPECT_GE(bestFinished_[0], 200);
        EXPECT_GE(bestFinished_[1], 200);
    }

private:
    void playOneGame(int game) {
        handheld.setMode(ModeTime1);
        const bool gameA = game == ModeGameA;
        const LogicalButton button = gameA ? LogicalButton::GameA : LogicalButton::GameB;
        handheld.press(button);
        handheld.release(button);
        clock.advance(1750);
        ASSERT_EQ(state.currentMode, game);

        skillPerMille_ = std::array<int, 4>{500, 900, 970, 995}[player() % 4];
        // A good player tires somewhere past the second band edge, so every game ends.
        const int tiresAt = 200 + static_cast<int>(player() % 400);
        lastScore_ = 0;
        lastMissCount_ = 0;
        while (state.currentMode == game) {
            clock.advance(1 + player() % 500);
            const int skill = state.score < tiresAt ? skillPerMille_ : 300;
            const bool aim = static_cast<int>(player() % 1000) < skill;
            const LogicalButton press = aim ? target() : kDirections[player() % 4];
            handheld.press(press);
            handheld.release(press);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ASSERT_EQ(state.currentMode, ModeGameOver);
        ASSERT_EQ(state.missCount, 5);
        ++games_;

        const int index = gameA ? 0 : 1;
        bestFinished_[index] = std::max(bestFinished_[index], state.score);
        const std::string name = gameA ? setting::HiScoreA.key : setting::HiScoreB.key;
        const auto storedValue = store.values.find(name);
        if (bestFinished_[index] > 0) {
            ASSERT_NE(storedValue, store.values.end());
            ASSERT_EQ(storedValue->second, std::to_string(bestFinished_[index]));
        } else {
            ASSERT_EQ(storedValue, store.values.end());
        }
        ASSERT_EQ(gameA ? state.hiScoreA : state.hiScoreB, bestFinished_[index]);

        // Now and then the finished game is left alone until the clock takes over.
        if (player() % 8 == 0) {
            clock.advance(30000);
            ASSERT_EQ(state.currentMode, ModeTime1);
        }
    }

    // The station the next catch needs: a waiting item first, else the item about to reach a station.
    LogicalButton target() const {
        for (int row = 1; row <= 2; ++row) {
            for (int column : {4, 7}) {
                if (state.itemLanes.at(row, column) == CellItem) {
                    return directionTo(column, row);
                }
            }
        }
        // After the fifth miss the same counter steps the game-over sequence; no row advances then.
        const int row = state.gamePhase;
        if (row != 1 && row != 2) {
            return directionTo(state.heroColumn, state.heroRow);
        }
        const int from = row == 1 ? -1 : 1;
        for (int column : {4, 7}) {
            if (state.itemLanes.at(row, column + from) != CellEmpty) {
                return directionTo(column, row);
            }
        }
        return directionTo(state.heroColumn, state.heroRow);
    }

    void checkRows() const {
        for (int row = 1; row <= 2; ++row) {
            for (int a = 1; a <= 10; ++a) {
                for (int b = a + 1; b <= 10 && b <= a + 3; ++b) {
                    if (state.itemLanes.at(row, a) != CellEmpty && state.itemLanes.at(row, b) != CellEmpty) {
                        ASSERT_EQ(b - a, 2) << "row " << row << " cells " << a << " and " << b;
                    }
                }
            }
        }
    }

    // Every tick is checked on both sides: what must hold before it, and what it may have changed.
    void beforeTick() {
        const int index = state.currentMode == ModeGameA ? 0 : 1;
        ASSERT_TRUE(state.currentMode == ModeGameA || state.currentMode == ModeGameB);
        ++ticks_[index];

        int atStations = 0;
        for (int row = 1; row <= 2; ++row) {
            for (int column : {4, 7}) {
                atStations += state.itemLanes.at(row, column) == CellItem ? 1 : 0;
            }
        }
        ASSERT_LE(atStations, 1);
        ASSERT_LE(state.missCount, 5);
        ASSERT_LE(state.missCount - lastMissCount_, 1);
        ASSERT_GE(state.score, lastScore_);
        lastMissCount_ = state.missCount;
        phaseBefore_ = state.gamePhase;
        scoreBefore_ = state.score;
        soundLibrary.calls.clear();
    }

    void afterTick() {
        const int phase = phaseBefore_;
        const int score = scoreBefore_;
        checkRows();
        ASSERT_GE(state.score, score);
        lastScore_ = state.score;
        if (state.missStation != 0) {
            ASSERT_TRUE(soundLibrary.calls.empty());
            ASSERT_EQ(state.score, score);
            ASSERT_EQ(state.gamePhase, phase);
            return;
        }
        ASSERT_EQ(soundLibrary.calls.size(), 1u);
        const std::string expected = state.score > score ? "Sound/Got.wav"
                                     : phase == 1        ? "Sound/Moveup.wav"
                                                         : "Sound/Movedown.wav";
        ASSERT_EQ(soundLibrary.calls[0].arg, expected);
        ASSERT_EQ(soundLibrary.calls[0].what, "play");
        ASSERT_EQ(state.gamePhase, 3 - phase);
    }

    Face face;
    ManualClock clock;
    test::MemoryTextStore store;
    Settings settings{store};
    test::RecordingSoundLibrary soundLibrary;
    test::RecordingDesktop desktop;
    SoundOutput sound{soundLibrary, settings, desktop, clock};
    SeededRandom gameRandom;
    test::SettableLocalTime localTime;
    Handheld handheld{face, clock, settings, sound, gameRandom, localTime};
    HandheldState& state = test::HandheldAccess::state(handheld);

    std::mt19937 player{7};
    int skillPerMille_ = 0;
    long ticks_[2]{};
    int bestFinished_[2]{};
    int games_ = 0;
    int lastScore_ = 0;
    int lastMissCount_ = 0;
    int phaseBefore_ = 0;
    int scoreBefore_ = 0;
};

TEST(Soak, BothGamesKeepTheirGuaranteesOverAMillionTicksEach) {
    Soak soak;
    soak.run();
}

} // namespace
} // namespace brelko
