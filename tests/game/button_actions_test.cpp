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
    {LogicalButton::GameA, ImageId::btn_game_a_down, &HandheldState::GameAHeld},
    {LogicalButton::GameB, ImageId::btn_game_b_down, &HandheldState::GameBHeld},
    {LogicalButton::Time, ImageId::btn_time_down, &HandheldState::TimeHeld},
    {LogicalButton::NW, ImageId::btn_1_nw_down, nullptr},
    {LogicalButton::NE, ImageId::btn_2_ne_down, nullptr},
    {LogicalButton::SW, ImageId::btn_3_sw_down, nullptr},
    {LogicalButton::SE, ImageId::btn_4_se_down, nullptr},
};

// The twelve hero pictures of the four stations.
std::vector<bool> heroPictures(const HandheldFixture& f) {
    std::vector<bool> lit;
    for (const StationSegments& at : f.state.segments.tables().StationImages) {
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
        state.Timer_Game->setEnabled(false);
    }

    bool heroAt(int column, int row, int pose) const {
        const StationSegments& at = atStation(column, row);
        return state.HeroColumn == column && state.HeroRow == row && lit(at.hero) &&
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
    f.routines.Inp_game_a_down();
    ASSERT_EQ(f.state.CurrentMode, ModeGameAReady);
    for (int repeat = 0; repeat < 10; ++repeat) {
        f.clock.advance(100);
        f.face.setVisible(ImageId::btn_game_a_down, false);
        f.routines.Inp_game_a_down();
        EXPECT_TRUE(f.lit(ImageId::btn_game_a_down));
    }
    EXPECT_EQ(f.played(), std::vector<std::string>{"Sound/Start.wav"});
    // The ready timer still runs from the first press: released at 1000 ms, the game starts at 1750.
    f.routines.Inp_game_a_up();
    f.clock.advance(749);
    EXPECT_EQ(f.state.CurrentMode, ModeGameAReady);
    f.clock.advance(1);
    EXPECT_EQ(f.state.CurrentMode, ModeGameA);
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
        EXPECT_EQ(f.state.CurrentMode, ModeTime1);
        f.handheld.release(button);
        EXPECT_EQ(f.state.CurrentMode, ModeTime1);
    }
}

TEST(ButtonActions, RepeatedTimePressWhileHeldDoesNotStepTheMode) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    f.routines.Inp_time_down();
    f.routines.Inp_time_down();
    f.routines.Inp_time_down();
    EXPECT_EQ(f.state.CurrentMode, ModeTime2);
    f.routines.Inp_time_up();
    f.routines.Inp_time_down();
    EXPECT_EQ(f.state.CurrentMode, ModeAlarm);
}

TEST(ButtonActions, GameButtonFromAllSegmentsGoesToTimeOneAndItsReleaseDoesNothingMore) {
    for (LogicalButton button : {LogicalButton::GameA, LogicalButton::GameB}) {
        HandheldFixture f;
        f.enterMode(ModeAllSegments);
        f.handheld.press(button);
        EXPECT_EQ(f.state.CurrentMode, ModeTime1);
        f.handheld.release(button);
        EXPECT_EQ(f.state.CurrentMode, ModeTime1);
        f.clock.advance(2000);
        EXPECT_EQ(f.state.CurrentMode, ModeTime1);
    }
}

TEST(ButtonActions, ReleaseOfTheOtherGameButtonDoesNotStartAHeldBackGame) {
    HandheldFixture f;
    f.enterMode(ModeTime1);
    f.routines.Inp_game_a_down();
    f.clock.advance(2000);
    f.routines.Inp_game_b_down();
    f.routines.Inp_game_b_up();
    EXPECT_EQ(f.state.CurrentMode, ModeGameAReady);
    f.routines.Inp_game_a_up();
    EXPECT_EQ(f.state.CurrentMode, ModeGameA);
}

TEST(ButtonActions, TimeDuringAGameOnlyLightsItsPicture) {
    StillGame g;
    const int score = g.state.Score;
    const auto hero = heroPictures(g);
    g.routines.Inp_time_down();
    EXPECT_TRUE(g.lit(ImageId::btn_time_down));
    EXPECT_EQ(g.state.CurrentMode, ModeGameA);
    EXPECT_EQ(g.state.Score, score);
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
            g.state.HeroColumn = from.column;
            g.state.HeroRow = from.row;
            g.handheld.press(to.button);
            EXPECT_TRUE(g.heroAt(to.column, to.row, PoseDown));
            EXPECT_FALSE(g.state.HeroReady);
            EXPECT_TRUE(g.state.Timer_Fork->enabled());
            EXPECT_EQ(g.state.Timer_Fork->interval(), 70);
        }
    }
}

TEST(ButtonActions, MoveShowsTheDownPoseForSeventyMilliseconds) {
    StillGame g;
    g.clock.advance(10);
    g.routines.Inp_4_se_down();
    g.clock.advance(69);
    EXPECT_TRUE(g.heroAt(7, 2, PoseDown));
    EXPECT_TRUE(g.lit(ImageId::im_obstacle_27));
    EXPECT_FALSE(g.state.HeroReady);
    g.clock.advance(1);
    EXPECT_TRUE(g.heroAt(7, 2, PoseUp));
    EXPECT_FALSE(g.lit(ImageId::im_obstacle_27));
    EXPECT_TRUE(g.state.HeroReady);
    EXPECT_FALSE(g.state.Timer_Fork->enabled());
    EXPECT_FALSE(g.lit(ImageId::im_hero_14));
}

TEST(ButtonActions, PressesWithinTheMoveAreIgnoredApartFromTheirPicture) {
    StillGame g;
    g.routines.Inp_4_se_down();
    g.clock.advance(30);
    g.routines.Inp_1_nw_down();
    EXPECT_TRUE(g.lit(ImageId::btn_1_nw_down));
    EXPECT_TRUE(g.heroAt(7, 2, PoseDown));
    g.clock.advance(40);
    EXPECT_TRUE(g.heroAt(7, 2, PoseUp));
    // The next press after the pose ends moves again.
    g.routines.Inp_1_nw_down();
    EXPECT_TRUE(g.heroAt(4, 1, PoseDown));
}

TEST(ButtonActions, PressAtTheHerosOwnStationOnlyLightsThePicture) {
    StillGame g;
    ASSERT_TRUE(g.heroAt(4, 1, PoseUp));
    g.routines.Inp_1_nw_down();
    EXPECT_TRUE(g.lit(ImageId::btn_1_nw_down));
    EXPECT_TRUE(g.heroAt(4, 1, PoseUp));
    EXPECT_TRUE(g.state.HeroReady);
    EXPECT_FALSE(g.state.Timer_Fork->enabled());
}

TEST(ButtonActions, HeldDirectionButtonNeverRepeatsAMove) {
    StillGame g;
    g.routines.Inp_2_ne_down();
    for (int repeat = 0; repeat < 5; ++repeat) {
        g.clock.advance(33);
        g.routines.Inp_2_ne_down();
    }
    EXPECT_TRUE(g.heroAt(7, 1, PoseUp));
    EXPECT_FALSE(g.state.Timer_Fork->enabled());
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
        EXPECT_EQ(f.state.HeroColumn, 4);
        EXPECT_EQ(f.state.HeroRow, 1);
        EXPECT_FALSE(f.state.Timer_Fork->enabled());
        EXPECT_EQ(f.state.CurrentMode, mode);
    }
}

TEST(ButtonActions, DirectionReleaseOnlyDarkensItsPicture) {
    StillGame g;
    g.routines.Inp_3_sw_down();
    g.routines.Inp_3_sw_up();
    EXPECT_FALSE(g.lit(ImageId::btn_3_sw_down));
    EXPECT_TRUE(g.heroAt(4, 2, PoseDown));
    EXPECT_TRUE(g.state.Timer_Fork->enabled());
}

TEST(ButtonActions, ForkTimerRestsTheHeroWhereverItStands) {
    HandheldFixture f;
    f.state.HeroColumn = 7;
    f.state.HeroRow = 1;
    f.state.Timer_Fork->setEnabled(true);
    f.routines.Timer_ForkTimer();
    EXPECT_TRUE(f.lit(ImageId::im_hero_17));
    EXPECT_TRUE(f.lit(ImageId::im_hero_17_up));
    EXPECT_FALSE(f.lit(ImageId::im_hero_17_down));
    EXPECT_TRUE(f.state.HeroReady);
    EXPECT_FALSE(f.state.Timer_Fork->enabled());
}

} // namespace
} // namespace brelko
