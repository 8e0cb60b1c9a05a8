#include "game/handheld.h"
#include "platform/virtual_key_codes.h"
#include "tests/support/handheld_fixture.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::HandheldFixture;

constexpr int kNwKey = 'Q';
constexpr int kGameAKey = '1';

// True when the clock display's timer fires within the next ms milliseconds.
bool clockFiresWithin(HandheldFixture& f, std::int64_t ms) {
    bool fired = false;
    f.clock.afterFiring = [&](const Timer* timer) {
        fired |= timer == f.state.clockDisplays.clockTimer.get();
    };
    f.clock.advance(ms);
    f.clock.afterFiring = nullptr;
    return fired;
}

// What happened at each firing of the handheld's timers: the moment less the time spent paused before
// it, and the face it left.
struct Firing {
    std::int64_t gameTime;
    std::string face;
    bool operator==(const Firing&) const = default;
};

struct PlayedGame {
    std::vector<Firing> firings;
    // What the pauses met: a ready mode, a hero move, a miss sequence, the wait for game over.
    bool pausedInReady = false;
    bool pausedInMove = false;
    bool pausedInMiss = false;
    bool pausedBeforeGameOver = false;
    int pauses = 0;
};

// Game A from its ready mode to the clock after game over, played by a seeded player who presses a
// direction every 90 ms of game time and lets go 30 ms later; items come from a seeded draw. With
// pauseEvery > 0, the game pauses at every multiple of it (game time) for a length that varies from
// 1 ms to 6 s. Only the moments and the pauses differ between two runs.
PlayedGame playGameA(std::int64_t pauseEvery) {
    HandheldFixture f;
    std::mt19937 draws(7);
    for (int i = 0; i < 4000; ++i) {
        f.random.values.push_back(static_cast<int>(draws() % 4));
    }
    std::mt19937 player(11);
    const std::array<LogicalButton, 4> directions{LogicalButton::NW, LogicalButton::NE, LogicalButton::SW,
                                                  LogicalButton::SE};
    const std::array<std::int64_t, 5> lengths{1, 333, 6000, 41, 1750};

    PlayedGame game;
    std::int64_t pausedFor = 0;
    f.clock.afterFiring = [&](const Timer* fired) {
        if (fired != f.state.pauseBlinkTimer.get()) {
            game.firings.push_back({f.clock.now() - pausedFor, f.faceText()});
        }
    };
    f.enterMode(ModeGameAReady);
    LogicalButton held = LogicalButton::NW;
    for (std::int64_t t = 0; t < 80'000; ++t) {
        if (pauseEvery > 0 && t > 0 && t % pauseEvery == 0 && inRunningGame(f.state.currentMode)) {
            game.pausedInReady |= f.state.currentMode == ModeGameAReady;
            game.pausedInMove |= f.state.movePoseTimer->enabled();
            game.pausedInMiss |= f.state.missTimer->enabled() && f.state.missCount < 5;
            game.pausedBeforeGameOver |= f.state.gameOverTimer->enabled();
            const std::string before = f.faceText(false);
            f.handheld.pause();
            EXPECT_TRUE(f.handheld.paused());
            const std::int64_t length = lengths[game.pauses++ % lengths.size()];
            f.clock.advance(length);
            EXPECT_EQ(f.faceText(false), before) << "the LCD holds its picture, at " << t;
            f.handheld.resume();
            pausedFor += length;
        }
        if (t % 90 == 0) {
            held = directions[player() % 4];
            f.handheld.press(held);
        } else if (t % 90 == 30) {
            f.handheld.release(held);
        }
        f.clock.advance(1);
    }
    EXPECT_EQ(f.state.currentMode, ModeTime1) << "the game is over and the clock back";
    return game;
}

TEST(Pause, AGamePausedAnywhereRunsExactlyAsWithoutPausesApartFromTheShift) {
    const PlayedGame reference = playGameA(0);
    ASSERT_GT(reference.firings.size(), 100U);
    for (const std::int64_t every : {97, 1237, 4001}) {
        SCOPED_TRACE(every);
        const PlayedGame paused = playGameA(every);
        EXPECT_GT(paused.pauses, 5);
        EXPECT_EQ(paused.firings, reference.firings);
        if (every == 97) {
            EXPECT_TRUE(paused.pausedInReady);
            EXPECT_TRUE(paused.pausedInMove);
            EXPECT_TRUE(paused.pausedInMiss);
            EXPECT_TRUE(paused.pausedBeforeGameOver);
        }
    }
}

// One sequence paused partway: what is due next comes exactly the time it had left after the resume.
struct RemainingCase {
    const char* name;
    // Brings the handheld to the moment of the pause; returns the time left to the next change.
    std::int64_t (*setUp)(HandheldFixture&);
    // Reads whether that change has happened.
    bool (*changed)(const HandheldFixture&);
};

class PauseRemainingTest : public testing::TestWithParam<RemainingCase> {};

TEST_P(PauseRemainingTest, WhatIsDueComesTheTimeItHadLeftAfterTheResume) {
    HandheldFixture f;
    const std::int64_t left = GetParam().setUp(f);
    ASSERT_FALSE(GetParam().changed(f));
    f.handheld.pause();
    f.clock.advance(10'000);
    ASSERT_FALSE(GetParam().changed(f));
    f.handheld.resume();
    f.clock.advance(left - 1);
    EXPECT_FALSE(GetParam().changed(f)) << "one millisecond early";
    f.clock.advance(1);
    EXPECT_TRUE(GetParam().changed(f)) << "on time";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PauseRemainingTest,
    testing::Values(RemainingCase{"ReadyTimeStartsTheGame",
                                  [](HandheldFixture& f) -> std::int64_t {
                                      f.enterMode(ModeGameAReady);
                                      f.clock.advance(1000);
                                      return 750;
                                  },
                                  [](const HandheldFixture& f) { return f.state.currentMode == ModeGameA; }},
                    RemainingCase{"GameTickAdvancesTheRow",
                                  [](HandheldFixture& f) -> std::int64_t {
                                      f.enterMode(ModeGameB);
                                      f.clock.advance(123);
                                      return 440 - 123;
                                  },
                                  [](const HandheldFixture& f) { return f.state.gamePhase == 2; }},
                    RemainingCase{"MoveEndsInTheUpPose",
                                  [](HandheldFixture& f) -> std::int64_t {
                                      f.enterMode(ModeGameA);
                                      f.handheld.press(LogicalButton::SE);
                                      f.clock.advance(29);
                                      return 70 - 29;
                                  },
                                  [](const HandheldFixture& f) { return f.state.heroReady; }},
                    RemainingCase{"MissPictureGivesWayToPlay",
                                  [](HandheldFixture& f) -> std::int64_t {
                                      f.enterMode(ModeGameA);
                                      f.state.itemLanes.at(1, 4) = CellItem;
                                      f.handheld.press(LogicalButton::SE);
                                      // The tick at 500 finds the miss, its picture shows from 501 for 900
                                      // ms.
                                      f.clock.advance(800);
                                      return 501 + 900 - 800;
                                  },
                                  [](const HandheldFixture& f) {
                                      return f.state.heroReady && f.state.missCount == 1;
                                  }}),
    [](const testing::TestParamInfo<RemainingCase>& info) { return std::string(info.param.name); });

TEST(Pause, TheGamesIndicatorBlinksOnceASecondAndIsLitAgainOnResume) {
    HandheldFixture f;
    f.enterMode(ModeGameBReady);
    f.clock.advance(2000);
    ASSERT_EQ(f.state.currentMode, ModeGameB);
    f.handheld.pause();
    std::string seen;
    for (int step = 0; step < 6; ++step) {
        seen += f.lit(ImageId::im_panel_game_b) ? '#' : '.';
        f.clock.advance(250);
    }
    EXPECT_EQ(seen, "..##..");
    EXPECT_FALSE(f.lit(ImageId::im_panel_game_a));
    f.handheld.resume();
    EXPECT_TRUE(f.lit(ImageId::im_panel_game_b));
    f.clock.advance(2000);
    EXPECT_TRUE(f.lit(ImageId::im_panel_game_b)) << "the blink ends with the pause";
}

TEST(Pause, ClockModesAndAFinishedGameNeverPause) {
    for (const GameMode mode : {ModeAllSegments, ModeTime1, ModeTime2, ModeAlarm, ModeChrono, ModeDate}) {
        HandheldFixture f;
        f.enterMode(mode);
        f.handheld.pause();
        EXPECT_FALSE(f.handheld.paused()) << mode;
    }
    HandheldFixture f;
    f.enterMode(ModeGameOver);
    f.state.gamePhase = 3;
    f.state.gameOverTimer->setInterval(30'000);
    f.state.gameOverTimer->setEnabled(true);
    f.handheld.togglePause();
    EXPECT_FALSE(f.handheld.paused());
    f.clock.advance(30'000);
    EXPECT_EQ(f.state.currentMode, ModeTime1);
    f.handheld.pause();
    EXPECT_TRUE(clockFiresWithin(f, 1));
}

// While paused, a press resumes and is taken whole: down, repeats and up.
TEST(Pause, APressResumesAndThenDoesNothingUntilItsRelease) {
    HandheldFixture f;
    f.handheld.startUp();
    f.enterMode(ModeGameA);
    f.handheld.pause();
    f.handheld.keyDown('Z');
    EXPECT_TRUE(f.handheld.paused()) << "an unbound key is no button";

    f.handheld.keyDown(kNwKey);
    EXPECT_FALSE(f.handheld.paused());
    f.handheld.keyDown(kNwKey);
    EXPECT_FALSE(f.lit(ImageId::btn_1_nw_down));
    f.handheld.pause();
    f.handheld.keyDown(kNwKey);
    EXPECT_TRUE(f.handheld.paused()) << "a held key's repeats are still its press";
    f.handheld.keyUp(kNwKey);
    f.handheld.resume();

    // The hero stood at NW already; SE shows the move only once the mouse press that resumed is let go.
    f.handheld.pause();
    f.handheld.press(LogicalButton::SE);
    EXPECT_FALSE(f.handheld.paused());
    EXPECT_FALSE(f.lit(ImageId::btn_4_se_down));
    EXPECT_EQ(f.state.heroColumn, 4);
    f.handheld.release(LogicalButton::SE);
    f.handheld.press(LogicalButton::SE);
    EXPECT_TRUE(f.lit(ImageId::btn_4_se_down));
    EXPECT_EQ(f.state.heroColumn, 7);
    EXPECT_EQ(f.state.heroRow, 2);

    // An arrow is a button's key too.
    f.handheld.pause();
    f.handheld.keyDown(vk::Left);
    EXPECT_FALSE(f.handheld.paused());
    EXPECT_FALSE(f.state.leftArrowHeld);
}

TEST(Pause, AGameButtonLetGoDuringThePauseAfterItsHoldStartsTheGameOnResume) {
    HandheldFixture f;
    f.handheld.startUp();
    f.enterMode(ModeTime1);
    f.handheld.keyDown(kGameAKey);
    f.clock.advance(2500);
    ASSERT_EQ(f.state.currentMode, ModeGameAReady) << "held: the high score stays";
    f.handheld.pause();
    f.handheld.keyUp(kGameAKey);
    EXPECT_FALSE(f.lit(ImageId::btn_game_a_down)) << "the button comes up at once";
    EXPECT_EQ(f.state.currentMode, ModeGameAReady);
    f.clock.advance(1000);
    EXPECT_EQ(f.state.currentMode, ModeGameAReady) << "no game starts while paused";
    f.handheld.resume();
    EXPECT_EQ(f.state.currentMode, ModeGameA);
}

TEST(Pause, AModeChangeEndsThePause) {
    HandheldFixture f;
    f.enterMode(ModeGameA);
    f.handheld.pause();
    f.enterMode(ModeTime1);
    EXPECT_FALSE(f.handheld.paused());
    EXPECT_TRUE(clockFiresWithin(f, 1));
}

} // namespace
} // namespace brelko
