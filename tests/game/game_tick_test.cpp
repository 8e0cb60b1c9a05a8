#include "game/handheld.h"
#include "tests/game/game_rig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::GameRig;
using test::kGot;
using test::kMovedown;
using test::kMoveup;
using Sounds = std::vector<std::string>;

TEST(GameStart, ResetsTheGameAndWaitsOneIntervalForTheFirstTick) {
    struct Case {
        GameMode mode;
        int interval;
    };
    for (const Case& c : {Case{ModeGameA, 500}, Case{ModeGameB, 440}}) {
        SCOPED_TRACE(c.mode);
        GameRig g;
        g.enterMode(c.mode == ModeGameA ? ModeGameAReady : ModeGameBReady);
        // Leftovers of an earlier game.
        g.state.score = 37;
        g.state.missCount = 3;
        g.state.gamePhase = 2;
        g.state.heroReady = false;
        g.setRow(1, {1, 3, 8});
        g.setRow(2, {2, 5, 10});
        g.state.segments.showMissMarks(3);
        g.clock.advance(1750);
        ASSERT_EQ(g.state.currentMode, c.mode);
        const std::int64_t start = g.clock.now();

        EXPECT_EQ(g.state.score, 0);
        EXPECT_EQ(g.panel(), "   0");
        EXPECT_EQ(g.state.missCount, 0);
        EXPECT_FALSE(g.lit(g.state.segments.tables().missMark(1)));
        EXPECT_EQ(g.row(1), "..........");
        EXPECT_EQ(g.row(2), "..........");
        EXPECT_TRUE(g.state.heroReady);
        EXPECT_EQ(g.state.gamePhase, 1);
        EXPECT_EQ(g.state.maxItems, 1);
        EXPECT_TRUE(g.state.tickTimer->enabled());
        EXPECT_EQ(g.state.tickTimer->interval(), c.interval);

        g.soundLibrary.calls.clear();
        g.clock.advance(c.interval - 1);
        EXPECT_TRUE(g.tickTimes.empty());
        g.clock.advance(1);
        ASSERT_EQ(g.tickTimes, std::vector<std::int64_t>{start + c.interval});
        // An empty board always receives an item, even when the draw says no.
        EXPECT_EQ(g.row(1), "o.........");
        EXPECT_EQ(g.litRow(1), "#.........");
        EXPECT_EQ(g.played(), Sounds{kMoveup});
        EXPECT_EQ(g.state.gamePhase, 2);

        g.clock.advance(c.interval);
        EXPECT_EQ(g.tickTimes.back(), start + 2 * c.interval);
        EXPECT_EQ(g.played(), (Sounds{kMoveup, kMovedown}));
        EXPECT_EQ(g.state.gamePhase, 1);
    }
}

TEST(GameLevel, ItemLimitAndIntervalFollowTheScoreBand) {
    struct Case {
        GameMode mode;
        int score;
        int maxItems;
        int interval;
    };
    const std::vector<Case> cases = {
        {ModeGameA, 0, 1, 500},   {ModeGameA, 3, 1, 500},     {ModeGameA, 4, 3, 500},
        {ModeGameA, 29, 3, 500},  {ModeGameA, 30, 4, 500},    {ModeGameA, 39, 4, 500},
        {ModeGameA, 40, 5, 500},  {ModeGameA, 99, 5, 500},    {ModeGameA, 100, 5, 440},
        {ModeGameA, 199, 5, 440}, {ModeGameA, 200, 1, 500},   {ModeGameA, 204, 3, 500},
        {ModeGameA, 300, 5, 440}, {ModeGameA, 10230, 4, 500}, {ModeGameB, 0, 1, 440},
        {ModeGameB, 3, 1, 440},   {ModeGameB, 4, 4, 440},     {ModeGameB, 29, 4, 440},
        {ModeGameB, 30, 5, 440},  {ModeGameB, 39, 5, 440},    {ModeGameB, 40, 6, 440},
        {ModeGameB, 99, 6, 440},  {ModeGameB, 100, 6, 380},   {ModeGameB, 199, 6, 380},
        {ModeGameB, 200, 1, 440}, {ModeGameB, 403, 1, 440},   {ModeGameB, 10150, 6, 380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        GameRig g;
        g.state.currentMode = c.mode;
        g.state.score = c.score;
        g.routines.setLevel();
        EXPECT_EQ(g.state.maxItems, c.maxItems);
        EXPECT_EQ(g.state.tickTimer->interval(), c.interval);
    }
}

TEST(GameLevel, DoesNothingOutsideTheTwoGames) {
    for (GameMode mode : {ModeAllSegments, ModeTime1, ModeGameAReady, ModeGameBReady, ModeGameOver}) {
        SCOPED_TRACE(mode);
        GameRig g;
        g.state.currentMode = mode;
        g.state.score = 150;
        g.state.maxItems = 9;
        g.routines.setLevel();
        EXPECT_EQ(g.state.maxItems, 9);
        EXPECT_EQ(g.state.tickTimer->interval(), 1);
    }
}

TEST(GameLevel, RhythmRestartsOnlyWhenTheIntervalChanges) {
    GameRig g;
    const std::int64_t start = g.startGame(ModeGameA);
    g.clock.advance(200);
    g.routines.setLevel();
    g.clock.advance(300);
    ASSERT_EQ(g.tickTimes, std::vector<std::int64_t>{start + 500});

    g.clock.advance(200);
    g.state.score = 100;
    g.routines.setLevel();
    g.clock.advance(439);
    EXPECT_EQ(g.tickTimes.size(), 1u);
    g.clock.advance(1);
    EXPECT_EQ(g.tickTimes.back(), start + 500 + 200 + 440);
}

// A catch at the hero's station that crosses a band edge sets the new interval from the catch on.
TEST(GameScore, CatchAtABandEdgeChangesSpeedAndItemLimitAtOnce) {
    struct Case {
        GameMode mode;
        int score;
        int before;
        int after;
        int maxItems;
        const char* panel;
    };
    const std::vector<Case> cases = {
        {ModeGameA, 98, 500, 500, 5, "  99"},    {ModeGameA, 99, 500, 440, 5, " 100"},
        {ModeGameA, 199, 440, 500, 1, " 200"},   {ModeGameB, 99, 440, 380, 6, " 100"},
        {ModeGameB, 199, 380, 440, 1, " 200"},   {ModeGameA, 9999, 440, 500, 1, "   0"},
        {ModeGameB, 10199, 380, 440, 1, " 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " score " << c.score);
        GameRig g;
        const std::int64_t start = g.startGame(c.mode);
        g.state.score = c.score;
        g.routines.setLevel();
        g.setRow(1, {4});

        g.runTicks(1);
        const std::int64_t caughtAt = start + c.before;
        EXPECT_EQ(g.tickTimes[0], caughtAt);
        EXPECT_EQ(g.state.score, c.score + 1);
        EXPECT_EQ(g.panel(), c.panel);
        EXPECT_EQ(g.played(), Sounds{kGot});
        EXPECT_EQ(g.state.maxItems, c.maxItems);
        EXPECT_EQ(g.state.tickTimer->interval(), c.after);

        g.runTicks(2);
        EXPECT_EQ(g.tickTimes,
                  (std::vector<std::int64_t>{caughtAt, caughtAt + c.after, caughtAt + 2 * c.after}));
        EXPECT_EQ(g.state.missStation, 0);
    }
}

// With one item allowed, nothing enters while an item is on the board; the tick after it has left puts
// a new one into the row that advances then.
TEST(GameScore, SingleItemLimitAtTheStartOfAGame) {
    GameRig g;
    g.random.fallback = 0;
    g.startGame(ModeGameA);
    for (int tick = 1; tick <= 22; ++tick) {
        SCOPED_TRACE(tick);
        if (tick == 13) {
            g.moveHero(7, 1);
        }
        g.runTicks(1);
        EXPECT_LE(g.state.itemsOnBoard(), 1);
        EXPECT_EQ(g.state.missStation, 0);
        if (tick == 7) {
            EXPECT_EQ(g.row(1), "...x......");
        }
        if (tick == 13) {
            EXPECT_EQ(g.row(1), "......x...");
        }
        if (tick == 19) {
            EXPECT_EQ(g.row(1), ".........o");
        }
    }
    EXPECT_EQ(g.state.score, 2);
    EXPECT_EQ(g.row(1), "..........");
    EXPECT_EQ(g.row(2), ".........o");
}

TEST(GameTick, FirstUnattendedStationInTestOrderIsTheMiss) {
    struct Case {
        std::vector<std::pair<int, int>> items; // row, cell
        int heroColumn;
        int heroRow;
        int station;
    };
    const std::vector<Case> cases = {
        {{{1, 4}}, 7, 1, 1}, {{{1, 7}}, 4, 1, 2},         {{{2, 4}}, 7, 2, 3},
        {{{2, 7}}, 4, 2, 4}, {{{1, 7}, {2, 4}}, 7, 2, 2}, {{{1, 4}, {2, 7}}, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        GameRig g;
        g.startGame(ModeGameA);
        if (c.heroColumn != 4 || c.heroRow != 1) {
            g.moveHero(c.heroColumn, c.heroRow);
        }
        for (const auto& [row, cell] : c.items) {
            g.state.itemLanes.at(row, cell) = CellItem;
        }
        const std::string row1 = g.row(1);
        const std::string row2 = g.row(2);

        g.runTicks(1);
        EXPECT_EQ(g.state.missStation, c.station);
        EXPECT_FALSE(g.state.heroReady);
        EXPECT_FALSE(g.state.tickTimer->enabled());
        EXPECT_TRUE(g.state.missTimer->enabled());
        EXPECT_EQ(g.state.missTimer->interval(), 1);
        EXPECT_EQ(g.state.missStep, 1);
        EXPECT_TRUE(g.heroAt(c.heroColumn, c.heroRow, PoseUp));
        // Nothing else happens in that tick.
        EXPECT_EQ(g.row(1), row1);
        EXPECT_EQ(g.row(2), row2);
        EXPECT_EQ(g.state.score, 0);
        EXPECT_TRUE(g.played().empty());
        EXPECT_EQ(g.state.gamePhase, 1);
        EXPECT_EQ(g.random.draws, 0);
    }
}

// A new item keeps two cells or more from every item of its row and never stands three from one.
TEST(GameTick, EntryOfANewItem) {
    struct Case {
        int row;
        std::vector<int> cells;
        std::vector<int> otherRow;
        int draw;
        int maxItems;
        const char* after;
    };
    const std::vector<Case> cases = {
        {1, {2}, {}, 0, 5, "o.o......."},     {1, {3}, {}, 0, 5, "...o......"},
        {1, {1}, {}, 0, 5, ".o........"},     {1, {5}, {}, 0, 5, "o....o...."},
        {1, {2}, {}, 1, 5, "..o......."},     {1, {2}, {}, 3, 5, "..o......."},
        {1, {2}, {}, 0, 1, "..o......."},     {1, {2}, {2, 9}, 0, 3, "..o......."},
        {1, {2}, {2, 9}, 0, 4, "o.o......."}, {1, {}, {}, 2, 5, "o........."},
        {1, {10}, {}, 0, 5, "o........."},    {1, {2, 6}, {}, 0, 5, "o.o...o..."},
        {2, {9}, {}, 0, 5, ".......o.o"},     {2, {8}, {}, 0, 5, "......o..."},
        {2, {10}, {}, 0, 5, "........o."},    {2, {1}, {}, 0, 5, ".........o"},
        {2, {}, {}, 1, 5, ".........o"},      {2, {9}, {}, 2, 5, ".......o.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " becomes " << c.after);
        GameRig g;
        g.startGame(ModeGameA);
        // The hero waits in the other row, at a cell no item of the case reaches.
        g.moveHero(c.row == 1 ? 4 : 7, c.row == 1 ? 2 : 1);
        g.state.gamePhase = c.row;
        g.state.maxItems = c.maxItems;
        g.setRow(c.row, {});
        for (int cell : c.cells) {
            g.state.itemLanes.at(c.row, cell) = CellItem;
        }
        g.setRow(3 - c.row, {});
        for (int cell : c.otherRow) {
            g.state.itemLanes.at(3 - c.row, cell) = CellItem;
        }
        g.random.values = {c.draw};

        g.runTicks(1);
        EXPECT_EQ(g.state.missStation, 0);
        EXPECT_EQ(g.row(c.row), c.after);
        EXPECT_EQ(g.random.draws, 1);
        EXPECT_EQ(g.played(), Sounds{c.row == 1 ? kMoveup : kMovedown});
    }
}

TEST(GameTick, MovingOntoAWaitingItemCatchesItAtTheNextTick) {
    GameRig g;
    const std::int64_t start = g.startGame(ModeGameA);
    g.setRow(1, {7});
    g.state.gamePhase = 2;
    g.clock.advance(300);
    g.routines.nePressed();
    EXPECT_EQ(g.state.score, 0);
    EXPECT_EQ(g.row(1), "......o...");

    g.runTicks(1);
    EXPECT_EQ(g.tickTimes[0], start + 500);
    EXPECT_EQ(g.state.missStation, 0);
    EXPECT_EQ(g.state.score, 1);
    EXPECT_EQ(g.panel(), "   1");
    EXPECT_EQ(g.row(1), "......x...");
    EXPECT_EQ(g.played(), Sounds{kGot});
}

// An item reaching the hero is caught in the same tick; the caught mark shields it from the miss check
// after the hero has left, and it must be caught again at the row's second station.
TEST(GameTick, CaughtItemTravelsOnToTheSecondStation) {
    GameRig g;
    g.startGame(ModeGameA);
    g.setRow(1, {3});

    g.runTicks(1);
    EXPECT_EQ(g.row(1), "...x......");
    EXPECT_EQ(g.litRow(1), "...#......");
    EXPECT_EQ(g.state.score, 1);
    EXPECT_EQ(g.played(), Sounds{kGot});

    g.moveHero(7, 2);
    g.runTicks(1);
    EXPECT_EQ(g.state.missStation, 0);
    EXPECT_EQ(g.row(1), "...x......");
    g.runTicks(1);
    EXPECT_EQ(g.row(1), "....o.....");
    EXPECT_EQ(g.litRow(1), "....#.....");
    EXPECT_EQ(g.state.score, 1);
    EXPECT_EQ(g.played(), (Sounds{kGot, kMovedown, kMoveup}));

    g.runTicks(4);
    EXPECT_EQ(g.row(1), "......o...");
    EXPECT_EQ(g.state.missStation, 0);
    g.runTicks(1);
    EXPECT_EQ(g.state.missStation, 2);
}

} // namespace
} // namespace brelko
