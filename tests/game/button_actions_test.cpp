#include "game/handheld.h"
#include "tests/support/handheld_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::HandheldFixture;

struct ButtonInfo {
    LogicalButton button;
    ImageId pressed;
    bool HandheldState::*held; // null for the direction buttons
};

const std::vector<ButtonInfo> kButtons = {
    {LogicalButton::GameA, ImageId::btn_game_a_down, &HandheldState::gameAHeld},
    {LogicalButton::GameB, ImageId::btn_game_b_down, &HandheldState::gameBHeld},
    {LogicalButton::Time, ImageId::btn_time_down, &HandheldState::timeHeld},
    {LogicalButton::NW, ImageId::btn_1_nw_down, nullptr},
    {LogicalButton::NE, ImageId::btn_2_ne_down, nullptr},
    {LogicalButton::SW, ImageId::btn_3_sw_down, nullptr},
    {LogicalButton::SE, ImageId::btn_4_se_down, nullptr},
};

// The twelve hero pictures of the four stations.
std::vector<bool> heroPictures(const HandheldFixture& f) {
    std::vector<bool> lit;
    for (const StationSegments& at : f.state.segments.tables().stationImages) {
        for (ImageId picture : {at.hero, at.heroUp, at.heroDown}) {
            lit.push_back(f.lit(picture));
        }
    }
    return lit;
}

// A running game whose tick is held still, so a move's rhythm is seen on its own.
struct StillGame : HandheldFixture {
    StillGame() {
        enterMode(ModeGameAReady);
        enterMode(ModeGameA);
        state.tickTimer->setEnabled(false);
    }

    bool heroAt(int column, int row, int pose) const {
        const StationSegments& at = atStation(column, row);
        return state.heroColumn == column && state.heroRow == row && lit(at.hero) &&
               lit(at.heroUp) == (pose == PoseUp) && lit(at.heroDown) == (pose == PoseDown);
    }
};

TEST(ButtonActions, PressedPictureIsLitWhileHeldInEveryMode) {
    for (int mode = ModeAllSegments; mode <= ModeGameOver; ++mode) {
        for (const ButtonInfo& b : kButtons) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " button " << static_cast<int>(b.button));
            HandheldFixture f;
            if (mode == ModeTime2) {
                f.enterMode(ModeTime1);
            }
            f.enterMode(static_cast<GameMode>(mode));
            f.handheld.press(b.button);
            EXPECT_TRUE(f.lit(b.pressed));
            if (b.held) {
                EXPECT_TRUE(f.state.*b.held);
            }
            f.clock.advance(5000);
            EXPECT_TRUE(f.lit(b.pressed));
            f.handheld.release(b.button);
            EXPECT_FALSE(f.lit(b.pressed));
            if (b.held) {
                EXPECT_FALSE(f.state.*b.held);
            }
        }
    }
}

TEST(ButtonActions, RepeatedPressOfAHeldGameButtonOnlyRelightsItsPicture) {
    HandheldFixture f;
    f.enableSound();
    f.enterMode(ModeTime1);
    f.routines.gameAPressed();
    ASSERT_EQ(f.state.currentMode, ModeGameAReady);
    for (int repeat = 0; repeat < 10; ++repeat) {
        f.clock.advance(100);
        f.face.setVisible(ImageId::btn_game_a_down, false);
        f.routines.gameAPressed();
        EXPECT_TRUE(f.lit(ImageId::btn_game_a_down));
    }
    EXPECT_EQ(f.played(), std::vector<std::string>{"Sound/Start.wav"});
    // The ready timer still runs from the first press: released at 1000 ms, the game starts at 1750.
    f.routines.gameAReleased();
    f.clock.advance(749);
    EXPECT_EQ(f.state.currentMode, ModeGameAReady);
    f.clock.advance(1);
    EXPECT_EQ(f.state.currentMode, ModeGameA);
}

// A key held from the all-segments state: its auto-repeat must not carry on past TIME 1.
TEST(ButtonActions, RepeatedPressFromAllSegmentsStaysInTimeOne) {
    for (LogicalButton button : {LogicalButton::GameA, LogicalButton::GameB, LogicalButton::Time}) {
        SCOPED_TRACE(static_cast<int>(button));
        HandheldFixture f;
        f.enterMode(ModeAllSegments);
        for (int repeat = 0; repeat < 4; ++repeat) {
            f.handheld.press(button);
            f.clock.advance(30);
        }
        EXPECT_EQ(f.state.currentMode, ModeTime1);
        f.handheld.release(button);
        EXPECT_EQ(f.state.currentMode, ModeTime1);
    }
}

TEST(ButtonActions, RepeatedTimePressWhileHeldDoesNotStepTheMode) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    f.routines.timePressed();
    f.routines.timePressed();
    f.routines.timePressed();
    EXPECT_EQ(f.state.currentMode, ModeTime2);
    f.routines.timeReleased();
    f.routines.timePressed();
    EXPECT_EQ(f.state.currentMode, ModeAlarm);
}

TEST(ButtonActions, GameButtonFromAllSegmentsGoesToTimeOneAndItsReleaseDoesNothingMore) {
    for (LogicalButton button : {LogicalButton::GameA, LogicalButton::GameB}) {
        HandheldFixture f;
        f.enterMode(ModeAllSegments);
        f.handheld.press(button);
        EXPECT_EQ(f.state.currentMode, ModeTime1);
        f.handheld.release(button);
        EXPECT_EQ(f.state.currentMode, ModeTime1);
        f.clock.advance(2000);
        EXPECT_EQ(f.state.currentMode, ModeTime1);
    }
}

TEST(ButtonActions, ReleaseOfTheOtherGameButtonDoesNotStartAHeldBackGame) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    f.routines.gameAPressed();
    f.clock.advance(2000);
    f.routines.gameBPressed();
    f.routines.gameBReleased();
    EXPECT_EQ(f.state.currentMode, ModeGameAReady);
    f.routines.gameAReleased();
    EXPECT_EQ(f.state.currentMode, ModeGameA);
}

TEST(ButtonActions, TimeDuringAGameOnlyLightsItsPicture) {
    StillGame g;
    const int score = g.state.score;
    const auto hero = heroPictures(g);
    g.routines.timePressed();
    EXPECT_TRUE(g.lit(ImageId::btn_time_down));
    EXPECT_EQ(g.state.currentMode, ModeGameA);
    EXPECT_EQ(g.state.score, score);
    EXPECT_EQ(heroPictures(g), hero);
    EXPECT_TRUE(g.lit(ImageId::im_panel_game_a));
}

// Each direction button leads to its own station from any other in one press.
TEST(ButtonActions, DirectionPressMovesTheHeroToItsStation) {
    struct Case {
        LogicalButton button;
        int column;
        int row;
    };
    const std::vector<Case> targets = {{LogicalButton::NW, 4, 1},
                                       {LogicalButton::NE, 7, 1},
                                       {LogicalButton::SW, 4, 2},
                                       {LogicalButton::SE, 7, 2}};
    for (const Case& from : targets) {
        for (const Case& to : targets) {
            if (from.button == to.button) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << from.column << from.row << " to " << to.column << to.row);
            StillGame g;
            g.state.heroColumn = from.column;
            g.state.heroRow = from.row;
            g.handheld.press(to.button);
            EXPECT_TRUE(g.heroAt(to.column, to.row, PoseDown));
            EXPECT_FALSE(g.state.heroReady);
            EXPECT_TRUE(g.state.movePoseTimer->enabled());
            EXPECT_EQ(g.state.movePoseTimer->interval(), 70);
        }
    }
}

TEST(ButtonActions, MoveShowsTheDownPoseForSeventyMilliseconds) {
    StillGame g;
    g.clock.advance(10);
    g.routines.sePressed();
    g.clock.advance(69);
    EXPECT_TRUE(g.heroAt(7, 2, PoseDown));
    EXPECT_TRUE(g.lit(ImageId::im_obstacle_27));
    EXPECT_FALSE(g.state.heroReady);
    g.clock.advance(1);
    EXPECT_TRUE(g.heroAt(7, 2, PoseUp));
    EXPECT_FALSE(g.lit(ImageId::im_obstacle_27));
    EXPECT_TRUE(g.state.heroReady);
    EXPECT_FALSE(g.state.movePoseTimer->enabled());
    EXPECT_FALSE(g.lit(ImageId::im_hero_14));
}

TEST(ButtonActions, PressesWithinTheMoveAreIgnoredApartFromTheirPicture) {
    StillGame g;
    g.routines.sePressed();
    g.clock.advance(30);
    g.routines.nwPressed();
    EXPECT_TRUE(g.lit(ImageId::btn_1_nw_down));
    EXPECT_TRUE(g.heroAt(7, 2, PoseDown));
    g.clock.advance(40);
    EXPECT_TRUE(g.heroAt(7, 2, PoseUp));
    // The next press after the pose ends moves again.
    g.routines.nwPressed();
    EXPECT_TRUE(g.heroAt(4, 1, PoseDown));
}

TEST(ButtonActions, PressAtTheHerosOwnStationOnlyLightsThePicture) {
    StillGame g;
    ASSERT_TRUE(g.heroAt(4, 1, PoseUp));
    g.routines.nwPressed();
    EXPECT_TRUE(g.lit(ImageId::btn_1_nw_down));
    EXPECT_TRUE(g.heroAt(4, 1, PoseUp));
    EXPECT_TRUE(g.state.heroReady);
    EXPECT_FALSE(g.state.movePoseTimer->enabled());
}

TEST(ButtonActions, HeldDirectionButtonNeverRepeatsAMove) {
    StillGame g;
    g.routines.nePressed();
    for (int repeat = 0; repeat < 5; ++repeat) {
        g.clock.advance(33);
        g.routines.nePressed();
    }
    EXPECT_TRUE(g.heroAt(7, 1, PoseUp));
    EXPECT_FALSE(g.state.movePoseTimer->enabled());
}

TEST(ButtonActions, DirectionButtonsOutsideAGameOnlyLightTheirPicture) {
    for (GameMode mode :
         {ModeTime1, ModeAlarm, ModeChrono, ModeDate, ModeGameAReady, ModeGameBReady, ModeGameOver}) {
        SCOPED_TRACE(mode);
        HandheldFixture f;
        f.enterMode(mode);
        const auto hero = heroPictures(f);
        for (LogicalButton button : {LogicalButton::NE, LogicalButton::SW, LogicalButton::SE}) {
            f.handheld.press(button);
            f.handheld.release(button);
        }
        EXPECT_EQ(heroPictures(f), hero);
        EXPECT_EQ(f.state.heroColumn, 4);
        EXPECT_EQ(f.state.heroRow, 1);
        EXPECT_FALSE(f.state.movePoseTimer->enabled());
        EXPECT_EQ(f.state.currentMode, mode);
    }
}

TEST(ButtonActions, DirectionReleaseOnlyDarkensItsPicture) {
    StillGame g;
    g.routines.swPressed();
    g.routines.swReleased();
    EXPECT_FALSE(g.lit(ImageId::btn_3_sw_down));
    EXPECT_TRUE(g.heroAt(4, 2, PoseDown));
    EXPECT_TRUE(g.state.movePoseTimer->enabled());
}

TEST(ButtonActions, ForkTimerRestsTheHeroWhereverItStands) {
    HandheldFixture f;
    f.state.heroColumn = 7;
    f.state.heroRow = 1;
    f.state.movePoseTimer->setEnabled(true);
    f.routines.endMovePose();
    EXPECT_TRUE(f.lit(ImageId::im_hero_17));
    EXPECT_TRUE(f.lit(ImageId::im_hero_17_up));
    EXPECT_FALSE(f.lit(ImageId::im_hero_17_down));
    EXPECT_TRUE(f.state.heroReady);
    EXPECT_FALSE(f.state.movePoseTimer->enabled());
}

} // namespace
} // namespace brelko
