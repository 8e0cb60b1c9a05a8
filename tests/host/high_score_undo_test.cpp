#include "host/high_score_undo.h"
#include "tests/support/handheld_fixture.h"

#include <gtest/gtest.h>
#include <utility>

namespace brelko {
namespace {

// A handheld whose stored high scores are 12 (Game A) and 34 (Game B), showing the time.
struct UndoRig : test::HandheldFixture {
    UndoRig() {
        store.values = {{setting::HiScoreA.key, "12"}, {setting::HiScoreB.key, "34"}};
        handheld.startUp();
        handheld.setMode(ModeTime1);
        undo.onChange = [this] { changes.push_back(undo.offered()); };
    }

    std::pair<int, int> kept() const { return {state.hiScoreA, state.hiScoreB}; }
    std::pair<int, int> stored() {
        return {settings.read(setting::HiScoreA), settings.read(setting::HiScoreB)};
    }

    HighScoreUndo undo{handheld, clock};
    std::vector<bool> changes;
};

TEST(HighScoreUndo, TheResetClearsBothScoresAndUndoWithinTenSecondsPutsBothBack) {
    UndoRig rig;
    rig.undo.reset();
    EXPECT_EQ(rig.kept(), std::make_pair(0, 0));
    EXPECT_EQ(rig.stored(), std::make_pair(0, 0));
    EXPECT_TRUE(rig.undo.offered());
    rig.clock.advance(HighScoreUndo::kOfferMs - 1);
    ASSERT_TRUE(rig.undo.offered());
    EXPECT_TRUE(rig.undo.undo());
    EXPECT_EQ(rig.kept(), std::make_pair(12, 34));
    EXPECT_EQ(rig.stored(), std::make_pair(12, 34));
    EXPECT_FALSE(rig.undo.offered());
    EXPECT_EQ(rig.changes, (std::vector<bool>{true, false}));
    // Taken back once: a second undo, or the time running out later, changes nothing.
    EXPECT_FALSE(rig.undo.undo());
    rig.clock.advance(HighScoreUndo::kOfferMs);
    EXPECT_EQ(rig.changes.size(), 2U);
}

TEST(HighScoreUndo, TheWayBackClosesAtTenSecondsToTheMillisecond) {
    UndoRig rig;
    rig.clock.advance(500);
    rig.undo.reset();
    rig.clock.advance(HighScoreUndo::kOfferMs - 1);
    EXPECT_TRUE(rig.undo.offered());
    rig.clock.advance(1);
    EXPECT_FALSE(rig.undo.offered());
    EXPECT_EQ(rig.changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(rig.undo.undo());
    EXPECT_EQ(rig.kept(), std::make_pair(0, 0));
    EXPECT_EQ(rig.stored(), std::make_pair(0, 0));
}

TEST(HighScoreUndo, ASecondResetKeepsTheFirstScoresAndRestartsTheTime) {
    UndoRig rig;
    rig.undo.reset();
    rig.clock.advance(6000);
    rig.undo.reset();
    rig.clock.advance(HighScoreUndo::kOfferMs - 1);
    ASSERT_TRUE(rig.undo.offered());
    EXPECT_TRUE(rig.undo.undo());
    EXPECT_EQ(rig.kept(), std::make_pair(12, 34));
}

TEST(HighScoreUndo, AHigherScoreReachedAfterTheResetStays) {
    UndoRig rig;
    rig.undo.reset();
    // Another run sharing the settings stores 50 for Game A; its ready display takes it up.
    rig.settings.write(setting::HiScoreA, 50);
    rig.enterMode(ModeGameAReady);
    ASSERT_EQ(rig.state.hiScoreA, 50);
    EXPECT_TRUE(rig.undo.undo());
    EXPECT_EQ(rig.kept(), std::make_pair(50, 34));
    EXPECT_EQ(rig.stored(), std::make_pair(50, 34));
}

} // namespace
} // namespace brelko
