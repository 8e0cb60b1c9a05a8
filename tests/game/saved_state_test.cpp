#include "game/handheld.h"
#include "game/saved_state.h"
#include "platform/state_bytes.h"
#include "tests/support/handheld_fixture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::HandheldFixture;
using Bytes = std::vector<std::uint8_t>;

// The handheld's nine timers by name, for the trace.
std::vector<std::pair<std::string, const Timer*>> timersOf(const HandheldState& h) {
    return {{"Clock", h.clockDisplays.clockTimer.get()},
            {"Date", h.clockDisplays.dateTimer.get()},
            {"Alarm", h.clockDisplays.alarmTimer.get()},
            {"GameStart", h.readyTimer.get()},
            {"Game", h.tickTimer.get()},
            {"Miss", h.missTimer.get()},
            {"GameOver", h.gameOverTimer.get()},
            {"Fork", h.movePoseTimer.get()},
            {"PauseBlink", h.pauseBlinkTimer.get()}};
}

// What one run does from a moment on: the script's time, what changed and the face it left.
using Trace = std::vector<std::string>;

// The moments a case saves at and what the script does.
struct Script {
    const char* name;
    GameMode startMode;
    // Pauses at this script time, and the player's presses stand still for two seconds after it; 0 for none.
    std::int64_t pauseAt;
    // The save is made at the first millisecond where this holds.
    bool (*saveWhen)(const HandheldState&, std::int64_t t);
    std::int64_t runAfterSave;
};

// A handheld on virtual time that plays a script: items from a seeded draw, a player who presses a
// direction every 90 ms and lets go 30 ms later. The script's time t runs from the start whatever the
// clock's own time is, so a second handheld can take over at any t.
struct ScriptedRun {
    explicit ScriptedRun(const Script& script, std::int64_t clockStart = 0) : script(script) {
        f.clock.advance(clockStart);
        std::mt19937 draws(7);
        for (int i = 0; i < 4000; ++i) {
            f.random.values.push_back(static_cast<int>(draws() % 4));
        }
        f.clock.afterFiring = [this](const Timer* fired) {
            for (const auto& [name, timer] : timersOf(f.state)) {
                if (timer == fired) {
                    note(name);
                }
            }
        };
    }

    void note(const std::string& what) {
        trace.push_back(std::to_string(t) + " " + what + " " + f.faceText());
    }

    // The player's press or release due at t.
    void act() {
        if (t == 0) {
            f.enterMode(script.startMode);
        }
        if (script.pauseAt > 0 && t == script.pauseAt) {
            f.handheld.pause();
        }
        if (script.pauseAt > 0 && t >= script.pauseAt && t < script.pauseAt + 2000) {
            return;
        }
        const std::array<LogicalButton, 4> directions{LogicalButton::NW, LogicalButton::NE, LogicalButton::SW,
                                                      LogicalButton::SE};
        if (t % 90 == 0) {
            held = directions[static_cast<std::size_t>((t / 90 * 2654435761U) >> 7) % 4];
            f.handheld.press(held);
            note("press");
        } else if (t % 90 == 30) {
            f.handheld.release(held);
            note("release");
        }
    }

    // Plays until the save moment and returns the saved block.
    Bytes playToSave() {
        for (;; ++t) {
            act();
            if (script.saveWhen(f.state, t)) {
                return f.handheld.saveState();
            }
            f.clock.advance(1);
        }
    }

    // Plays from the save moment (whose presses are made) for the script's time after it.
    Trace playOn(std::int64_t from) {
        trace.clear();
        t = from;
        f.clock.advance(1);
        for (++t; t <= from + script.runAfterSave; ++t) {
            act();
            f.clock.advance(1);
        }
        return trace;
    }

    const Script& script;
    HandheldFixture f;
    std::int64_t t = 0;
    LogicalButton held = LogicalButton::NW;
    Trace trace;
};

const Script kScripts[] = {
    {"GameAReady", ModeGameAReady, 0, [](const HandheldState&, std::int64_t t) { return t == 900; }, 9000},
    {"GameBPlaying", ModeGameBReady, 0,
     [](const HandheldState& h, std::int64_t t) { return t > 4000 && h.currentMode == ModeGameB; }, 30'000},
    {"HeroMoving", ModeGameAReady, 0,
     [](const HandheldState& h, std::int64_t t) { return t > 3000 && h.movePoseTimer->enabled(); }, 20'000},
    {"MissShown", ModeGameAReady, 0,
     [](const HandheldState& h, std::int64_t) { return h.missTimer->enabled() && h.missStep == 2; }, 20'000},
    {"GameOverWait", ModeGameAReady, 0,
     [](const HandheldState& h, std::int64_t) { return h.gameOverTimer->enabled(); }, 40'000},
    {"Paused", ModeGameAReady, 5000,
     [](const HandheldState& h, std::int64_t t) { return h.gamePaused && t == 5777; }, 15'000},
    {"Time1", ModeTime1, 0, [](const HandheldState&, std::int64_t t) { return t == 1234; }, 4000},
    {"Alarm", ModeAlarm, 0, [](const HandheldState&, std::int64_t t) { return t == 777; }, 3000},
    {"Date", ModeDate, 0, [](const HandheldState&, std::int64_t t) { return t == 2001; }, 3000},
};

void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

class SavedStateReplay : public testing::TestWithParam<Script> {};

TEST_P(SavedStateReplay, RestoredHereOrInAFreshHandheldTheGameGoesOnExactlyAsItDid) {
    const Script& script = GetParam();
    ScriptedRun original(script);
    const Bytes saved = original.playToSave();
    const std::int64_t at = original.t;
    const LogicalButton heldAtSave = original.held;
    ASSERT_EQ(saved.size(), Handheld::savedStateSize());
    std::vector<TimerState> timersAtSave;
    for (const auto& [name, timer] : timersOf(original.f.state)) {
        timersAtSave.push_back(timer->saved());
    }
    const Trace reference = original.playOn(at);
    ASSERT_GT(reference.size(), 5U);

    // A fresh handheld on a clock at another time takes the state over.
    ScriptedRun fresh(script, 98'765);
    fresh.f.handheld.startUp();
    ASSERT_TRUE(fresh.f.handheld.restoreState(saved));
    EXPECT_EQ(fresh.f.handheld.saveState(), saved) << "the state taken back is the state saved";
    std::vector<TimerState> timersRestored;
    for (const auto& [name, timer] : timersOf(fresh.f.state)) {
        timersRestored.push_back(timer->saved());
    }
    EXPECT_EQ(timersRestored, timersAtSave) << "every timer to the millisecond";
    fresh.held = heldAtSave;
    EXPECT_EQ(fresh.playOn(at), reference);

    // The first handheld, gone on meanwhile, goes back.
    ScriptedRun& again = original;
    ASSERT_TRUE(again.f.handheld.restoreState(saved));
    again.held = heldAtSave;
    EXPECT_EQ(again.playOn(at), reference);
}

INSTANTIATE_TEST_SUITE_P(Moments, SavedStateReplay, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<Script>& info) {
                             return std::string(info.param.name);
                         });

// A handheld in mid-game that every refused block must leave exactly as its twin, which never saw one.
struct RefusalRig {
    RefusalRig() {
        game.playToSave();
        twin.playToSave();
        before = game.f.handheld.saveState();
        good = SavedState::decode(before).value();
    }

    // Refused, and nothing of the handheld changed: its state, and how it goes on.
    void expectRefused(const Bytes& block, const std::string& what) {
        SCOPED_TRACE(what);
        const std::string face = game.f.faceText();
        EXPECT_FALSE(game.f.handheld.restoreState(block));
        EXPECT_EQ(game.f.handheld.saveState(), before);
        EXPECT_EQ(game.f.faceText(), face);
    }

    Script script{
        "Refusals", ModeGameAReady, 0,
        [](const HandheldState& h, std::int64_t t) { return t > 6000 && h.movePoseTimer->enabled(); }, 8000};
    ScriptedRun game{script};
    ScriptedRun twin{script};
    Bytes before;
    SavedState good;
};

// A block's checksum made right again after a change, so only the change itself can refuse it.
Bytes resealed(Bytes block) {
    const std::uint32_t crc = crc32(std::span(block).first(block.size() - 4));
    for (int i = 0; i < 4; ++i) {
        block[block.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return block;
}

TEST(SavedStateRefusal, DamagedTruncatedLongerAndForeignBlocksLeaveTheGameAsItWas) {
    RefusalRig rig;
    const Bytes good = rig.good.encode();
    ASSERT_EQ(good, rig.before);
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes damaged = good;
        damaged[i] ^= 0x10;
        rig.expectRefused(damaged, "byte " + std::to_string(i) + " changed");
    }
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{16}, good.size() - 1}) {
        rig.expectRefused(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)),
                          "cut to " + std::to_string(length));
    }
    Bytes longer = good;
    longer.push_back(0);
    rig.expectRefused(longer, "a byte more");
    Bytes otherVersion = good;
    otherVersion[8] = 2;
    rig.expectRefused(resealed(otherVersion), "version 2");
    Bytes otherMagic = good;
    otherMagic[0] = 'X';
    rig.expectRefused(resealed(otherMagic), "another program's block");
    rig.expectRefused(Bytes(good.size(), 0), "zeros");

    EXPECT_EQ(rig.game.playOn(rig.game.t), rig.twin.playOn(rig.twin.t)) << "the game goes on as its twin";
}

// Blocks written whole, checksum and all, whose values the handheld can never hold.
struct ImpossibleCase {
    const char* name;
    void (*change)(SavedState&);
};

const ImpossibleCase kImpossible[] = {
    {"ModeBelowRange", [](SavedState& s) { s.mode = -1; }},
    {"ModeAboveRange", [](SavedState& s) { s.mode = ModeGameOver + 1; }},
    {"CellOfNoKind", [](SavedState& s) { s.lanes[1][3] = 3; }},
    {"HeroOffTheStations", [](SavedState& s) { s.heroColumn = 5; }},
    {"HeroOnNoRow", [](SavedState& s) { s.heroRow = 3; }},
    {"MissAtNoStation", [](SavedState& s) { s.missStation = 5; }},
    {"PhaseZero", [](SavedState& s) { s.gamePhase = 0; }},
    {"PhasePastGameOver", [](SavedState& s) { s.gamePhase = 5; }},
    {"IntervalZero", [](SavedState& s) { s.timers[4].interval = 0; }},
    {"IntervalOverAnHour", [](SavedState& s) { s.timers[4].interval = 3'600'001; }},
    {"MoreLeftThanTheInterval", [](SavedState& s) { s.timers[4].left = s.timers[4].interval + 1; }},
    {"NegativeTimeLeft", [](SavedState& s) { s.timers[7].left = -1; }},
    {"DigitOfNoGlyph", [](SavedState& s) { s.digits[1] = 12; }},
    {"MoreKeysTakenThanKeys", [](SavedState& s) { s.keysTaken.assign(SavedState::kMaxKeysTaken + 1, 'Q'); }},
    // The scripted source used here refuses a place past the end of its script.
    {"RandomSourceCannotBeThere", [](SavedState& s) { s.random[0] = 1'000'000; }},
};

void PrintTo(const ImpossibleCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedStateImpossible : public testing::TestWithParam<ImpossibleCase> {};

TEST_P(SavedStateImpossible, IsRefusedAndTheGameGoesOn) {
    RefusalRig rig;
    SavedState s = rig.good;
    GetParam().change(s);
    rig.expectRefused(s.encode(), GetParam().name);
    EXPECT_EQ(rig.game.playOn(rig.game.t), rig.twin.playOn(rig.twin.t));
}

INSTANTIATE_TEST_SUITE_P(Values, SavedStateImpossible, testing::ValuesIn(kImpossible),
                         [](const testing::TestParamInfo<ImpossibleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SavedStateRefusal, BooleanOtherThanZeroOrOneIsRefused) {
    RefusalRig rig;
    // The hero-ready flag follows the mode, the lanes and six numbers after the 16-byte header.
    const std::size_t heroReady = 16 + 4 + sizeof(rig.good.lanes) + 6 * 4;
    Bytes block = rig.before;
    ASSERT_LE(block[heroReady], 1);
    block[heroReady] = 2;
    rig.expectRefused(resealed(block), "hero ready 2");
}

TEST(SavedStateHighScores, ARestoreKeepsTheHigherOfTheBlocksAndThePresentScore) {
    HandheldFixture f;
    f.state.hiScoreA = 20;
    f.state.hiScoreB = 300;
    const Bytes saved = f.handheld.saveState();
    f.state.hiScoreA = 50;
    f.state.hiScoreB = 100;
    ASSERT_TRUE(f.handheld.restoreState(saved));
    EXPECT_EQ(f.state.hiScoreA, 50);
    EXPECT_EQ(f.state.hiScoreB, 300);
}

} // namespace
} // namespace brelko
