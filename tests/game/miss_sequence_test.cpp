#include "game/handheld.h"
#include "settings/stored_settings.h"
#include "tests/game/game_rig.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::GameRig;
using test::kGameover;
using test::kMiss;
using test::kMovedown;
using test::kMoveup;
using Sounds = std::vector<std::string>;

// The ten miss marks as text: '#' lit, '.' dark.
std::string marks(const GameRig& g) {
    std::string text;
    for (int i = 1; i <= 10; ++i) {
        text += g.lit(g.state.segments.tables().missMark(i)) ? '#' : '.';
    }
    return text;
}

// The four miss pictures as text, stations 14, 17, 24, 27: '#' lit, '.' dark.
std::string missPictures(const GameRig& g) {
    std::string text;
    for (ImageId id : {ImageId::im_miss_14, ImageId::im_miss_17, ImageId::im_miss_24, ImageId::im_miss_27}) {
        text += g.lit(id) ? '#' : '.';
    }
    return text;
}

std::optional<std::string> stored(const GameRig& g, const std::string& name) {
    const auto found = g.store.values.find(name);
    if (found == g.store.values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The virtual times at which each sample was played, in order.
std::vector<std::pair<std::string, std::int64_t>> playTimes(const GameRig& g) {
    std::vector<std::pair<std::string, std::int64_t>> plays;
    for (const auto& call : g.soundLibrary.calls) {
        if (call.what == "play") {
            plays.emplace_back(call.arg, call.at);
        }
    }
    return plays;
}

TEST(MissSequence, MissIsShownForTheGameIntervalPlusFourHundredThenPlayResumes) {
    struct Case {
        GameMode mode;
        int score;
        int gameInterval;
        int shown;
    };
    const std::vector<Case> cases = {{ModeGameA, 0, 500, 900},
                                     {ModeGameA, 150, 440, 840},
                                     {ModeGameB, 0, 440, 840},
                                     {ModeGameB, 120, 380, 780}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        GameRig g;
        g.startGame(c.mode);
        g.state.score = c.score;
        g.routines.setLevel();
        g.setRow(1, {7});
        g.setRow(2, {9});
        g.state.itemLanes.at(2, 2) = CellCaught;
        g.face.setVisible(g.state.segments.tables().itemImages.at(2, 2), true);
        g.face.setVisible(ImageId::im_item_17, true);

        g.runTicks(1);
        const std::int64_t found = g.tickTimes[0];
        g.clock.advance(1);
        EXPECT_EQ(missPictures(g), ".#..");
        EXPECT_FALSE(g.lit(ImageId::im_obstacle_17));
        EXPECT_FALSE(g.lit(ImageId::im_item_17));
        EXPECT_EQ(g.row(1), "..........");
        EXPECT_EQ(playTimes(g), (std::vector<std::pair<std::string, std::int64_t>>{{kMiss, found + 1}}));
        EXPECT_EQ(g.state.missCount, 1);
        EXPECT_EQ(marks(g), "#.........");
        EXPECT_EQ(g.state.missTimer->interval(), c.shown);

        g.clock.advance(c.shown - 1);
        EXPECT_EQ(missPictures(g), ".#..");
        EXPECT_FALSE(g.state.heroReady);
        EXPECT_FALSE(g.state.tickTimer->enabled());

        g.clock.advance(1);
        EXPECT_EQ(missPictures(g), "....");
        EXPECT_TRUE(g.heroAt(4, 1, PoseUp));
        EXPECT_TRUE(g.lit(ImageId::im_obstacle_17));
        EXPECT_FALSE(g.lit(ImageId::im_obstacle_14));
        // Caught items stay dark until the next tick redraws the rows.
        EXPECT_EQ(g.litRow(2), "........#.");
        EXPECT_TRUE(g.state.heroReady);
        EXPECT_TRUE(g.state.tickTimer->enabled());
        EXPECT_FALSE(g.state.missTimer->enabled());
        EXPECT_EQ(g.state.missCount, 1);

        g.runTicks(1);
        EXPECT_EQ(g.tickTimes, (std::vector<std::int64_t>{found, found + 1 + c.shown + c.gameInterval}));
        EXPECT_EQ(g.litRow(2), ".#......#.");
    }
}

TEST(MissSequence, PlayResumesWithTheRowWhoseTurnWasInterrupted) {
    for (int phase : {1, 2}) {
        SCOPED_TRACE(phase);
        GameRig g;
        g.startGame(ModeGameA);
        g.setRow(1, {2, 7});
        g.setRow(2, {9});
        g.state.gamePhase = phase;
        g.runTicks(1);
        ASSERT_EQ(g.state.missStation, 2);
        EXPECT_EQ(g.state.gamePhase, phase);
        g.clock.advance(901);
        g.soundLibrary.calls.clear();

        g.runTicks(1);
        EXPECT_EQ(g.row(1), phase == 1 ? "..o......." : ".o........");
        EXPECT_EQ(g.row(2), phase == 2 ? ".......o.." : "........o.");
        EXPECT_EQ(g.played(), Sounds{phase == 1 ? kMoveup : kMovedown});
        EXPECT_EQ(g.state.gamePhase, 3 - phase);
    }
}

TEST(MissSequence, MissWithinAMovesPoseEndsThePoseAtOnce) {
    GameRig g;
    const std::int64_t start = g.startGame(ModeGameA);
    g.setRow(1, {7});
    g.clock.advance(470);
    g.routines.swPressed();
    ASSERT_TRUE(g.heroAt(4, 2, PoseDown));

    g.runTicks(1);
    ASSERT_EQ(g.tickTimes[0], start + 500);
    EXPECT_EQ(g.state.missStation, 2);
    EXPECT_TRUE(g.heroAt(4, 2, PoseUp));
    EXPECT_FALSE(g.state.movePoseTimer->enabled());
    g.clock.advance(100);
    EXPECT_FALSE(g.state.heroReady);
    EXPECT_TRUE(g.heroAt(4, 2, PoseUp));
    g.clock.advance(801);
    EXPECT_TRUE(g.state.heroReady);
}

TEST(GameOver, FifthMissTimelineEndsInTimeOneThirtySecondsAfterGameOver) {
    GameRig g;
    g.startGame(ModeGameA);
    g.state.missCount = 4;
    g.state.segments.showMissMarks(4);
    g.state.score = 12;
    g.state.segments.showScore(12, true);
    g.state.hiScoreA = 5;
    g.setRow(1, {7});
    g.setRow(2, {5});
    g.face.setVisible(ImageId::im_item_25, true);
    // The miss comes in row 2's turn; the game-over sequence still begins with its first step.
    g.state.gamePhase = 2;

    g.runTicks(1);
    const std::int64_t found = g.tickTimes[0];
    g.clock.advance(1);
    EXPECT_EQ(marks(g), "#####.....");
    EXPECT_EQ(g.state.missTimer->interval(), 120);
    g.clock.advance(119);
    EXPECT_FALSE(g.state.gameOverTimer->enabled());
    g.clock.advance(1);
    EXPECT_TRUE(g.state.gameOverTimer->enabled());
    EXPECT_EQ(missPictures(g), ".#..");
    g.clock.advance(1);
    const std::int64_t gameOverSound = found + 122;
    EXPECT_EQ(playTimes(g), (std::vector<std::pair<std::string, std::int64_t>>{{kMiss, found + 1},
                                                                               {kGameover, gameOverSound}}));
    EXPECT_EQ(g.state.gameOverTimer->interval(), 1750);

    g.clock.advance(1749);
    EXPECT_EQ(g.state.currentMode, ModeGameA);
    EXPECT_EQ(g.state.hiScoreA, 5);
    g.clock.advance(1);
    EXPECT_EQ(g.state.currentMode, ModeGameOver);
    EXPECT_EQ(g.state.hiScoreA, 12);
    EXPECT_EQ(stored(g, setting::HiScoreA.key), "12");
    EXPECT_EQ(g.state.gameOverTimer->interval(), 30000);

    // The final picture of the game stays until the clock takes over.
    const auto finalPicture = [&g] {
        EXPECT_TRUE(g.lit(ImageId::im_panel_game_a));
        EXPECT_EQ(g.panel(), "  12");
        EXPECT_EQ(marks(g), "#####.....");
        EXPECT_EQ(missPictures(g), ".#..");
        EXPECT_FALSE(g.lit(ImageId::im_obstacle_17));
        EXPECT_FALSE(g.lit(ImageId::im_item_17));
        EXPECT_EQ(g.litRow(2), "....#.....");
        EXPECT_TRUE(g.heroAt(4, 1, PoseUp));
        EXPECT_FALSE(g.state.heroReady);
    };
    finalPicture();
    g.clock.advance(29999);
    EXPECT_EQ(g.state.currentMode, ModeGameOver);
    finalPicture();
    EXPECT_EQ(g.state.missCount, 5);
    EXPECT_EQ(g.played(), (Sounds{kMiss, kGameover}));

    g.clock.advance(1);
    EXPECT_EQ(g.state.currentMode, ModeTime1);
    EXPECT_TRUE(g.lit(ImageId::im_panel_time_1));
    EXPECT_FALSE(g.lit(ImageId::im_miss_17));
    EXPECT_FALSE(g.state.gameOverTimer->enabled());
    EXPECT_FALSE(g.state.missTimer->enabled());
    EXPECT_TRUE(g.state.clockDisplays.clockTimer->enabled());
    EXPECT_EQ(g.tickTimes.size(), 1u);
}

TEST(GameOver, HighScoreIsRaisedAndStoredOnlyWhenBeaten) {
    struct Case {
        GameMode mode;
        int hiA;
        int hiB;
        int score;
        int expectA;
        int expectB;
        std::optional<std::string> stored1;
        std::optional<std::string> stored2;
    };
    const std::vector<Case> cases = {
        {ModeGameA, 5, 50, 12, 12, 50, "12", std::nullopt},
        {ModeGameA, 12, 3, 12, 12, 3, std::nullopt, std::nullopt},
        {ModeGameA, 20, 3, 12, 20, 3, std::nullopt, std::nullopt},
        {ModeGameA, 0, 3, 40, 40, 3, "40", std::nullopt},
        {ModeGameA, -3, 0, 0, 0, 0, "0", std::nullopt},
        {ModeGameB, 2, 7, 8, 2, 8, std::nullopt, "8"},
        {ModeGameB, 100, 8, 8, 100, 8, std::nullopt, std::nullopt},
        {ModeGameB, 1, 0, 10500, 1, 10500, std::nullopt, "10500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        GameRig g;
        g.state.hiScoreA = c.hiA;
        g.state.hiScoreB = c.hiB;
        g.startGame(c.mode);
        g.state.missCount = 4;
        g.state.score = c.score;
        g.setRow(1, {7});
        const int writesBefore = g.store.writes;

        g.runTicks(1);
        g.clock.advance(1 + 120 + 1 + 1750);
        ASSERT_EQ(g.state.currentMode, ModeGameOver);
        EXPECT_EQ(g.state.hiScoreA, c.expectA);
        EXPECT_EQ(g.state.hiScoreB, c.expectB);
        EXPECT_EQ(stored(g, setting::HiScoreA.key), c.stored1);
        EXPECT_EQ(stored(g, setting::HiScoreB.key), c.stored2);
        EXPECT_EQ(g.store.writes - writesBefore, (c.stored1 ? 1 : 0) + (c.stored2 ? 1 : 0));
    }
}

} // namespace
} // namespace brelko
