#include "host/left_game.h"
#include "host/resume_file.h"
#include "platform/program_identity.h"
#include "platform/virtual_key_codes.h"
#include "tests/support/handheld_fixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brelko {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Kept in memory, as a front end's file would keep it.
struct MemoryStore : LeftGameStore {
    std::optional<Bytes> read(std::size_t limit) override {
        if (!kept) {
            return std::nullopt;
        }
        return Bytes(kept->begin(),
                     kept->begin() + static_cast<std::ptrdiff_t>(std::min(limit, kept->size())));
    }
    std::optional<std::string> write(std::span<const std::uint8_t> bytes) override {
        if (refuses) {
            return std::string("the disk is full");
        }
        kept = Bytes(bytes.begin(), bytes.end());
        return std::nullopt;
    }
    void remove() override { kept.reset(); }
    std::string name() const override { return "/home/u/.config/Orvantis/Brelko50.game"; }

    std::optional<Bytes> kept;
    bool refuses = false;
};

// 1 January 2027, 12:00 UTC.
constexpr std::int64_t kNoon = 1798804800;

// One run of the program: a handheld on virtual time, its store and its wall clock, and the lines it
// told the user.
struct ProgramRun : test::HandheldFixture {
    explicit ProgramRun(MemoryStore& store, std::int64_t clockStart = 0) : store(store) {
        clock.advance(clockStart);
        for (int i = 0; i < 400; ++i) {
            random.values.push_back((i * 7 + i / 3) % 4);
        }
        handheld.startUp();
        handheld.setMode(ModeTime1);
        clock.afterFiring = [this](const Timer* fired) { firings.push_back(nameOf(fired)); };
    }

    std::string nameOf(const Timer* timer) const {
        const std::vector<std::pair<std::string, const Timer*>> timers = {
            {"clock", state.clockDisplays.clockTimer.get()},
            {"date", state.clockDisplays.dateTimer.get()},
            {"alarm", state.clockDisplays.alarmTimer.get()},
            {"ready", state.readyTimer.get()},
            {"tick", state.tickTimer.get()},
            {"miss", state.missTimer.get()},
            {"over", state.gameOverTimer.get()},
            {"pose", state.movePoseTimer.get()},
            {"blink", state.pauseBlinkTimer.get()}};
        for (const auto& [name, t] : timers) {
            if (t == timer) {
                return std::to_string(clock.now() - start) + " " + name + " " + faceText();
            }
        }
        return "other";
    }

    std::vector<TimerState> timerStates() const {
        return {state.clockDisplays.clockTimer->saved(),
                state.clockDisplays.dateTimer->saved(),
                state.clockDisplays.alarmTimer->saved(),
                state.readyTimer->saved(),
                state.tickTimer->saved(),
                state.missTimer->saved(),
                state.gameOverTimer->saved(),
                state.movePoseTimer->saved(),
                state.pauseBlinkTimer->saved()};
    }

    // The player in Game A: a direction every 90 ms, let go 30 ms later, for `ms` milliseconds.
    void play(std::int64_t ms) {
        static constexpr LogicalButton kDirections[] = {LogicalButton::NW, LogicalButton::SE,
                                                        LogicalButton::NE, LogicalButton::SW};
        for (std::int64_t t = 0; t < ms; ++t) {
            const std::int64_t at = clock.now() - start;
            if (at % 90 == 0) {
                handheld.press(kDirections[(at / 90) % 4]);
            } else if (at % 90 == 30) {
                handheld.release(kDirections[(at / 90) % 4]);
            }
            clock.advance(1);
            left.handheldChanged();
        }
    }

    MemoryStore& store;
    std::int64_t wallClock = kNoon;
    std::vector<std::string> told;
    LeftGame left{handheld, settings, store, [this] { return wallClock; },
                  [this](const std::string& line) { told.push_back(line); }};
    std::int64_t start = clock.now();
    std::vector<std::string> firings;
};

// A Game A in progress: started, its ready time over and a few hundred milliseconds played.
void startGameA(ProgramRun& run) {
    run.handheld.press(LogicalButton::GameA);
    run.handheld.release(LogicalButton::GameA);
    run.clock.advance(2000);
    ASSERT_EQ(run.state.currentMode, ModeGameA);
    run.play(1237);
}

TEST(LeftGame, AGameLeftAtTheEndIsResumedPausedWithEveryTimerToTheMillisecondAndGoesOnAsItWould) {
    MemoryStore store;
    ProgramRun first(store);
    startGameA(first);
    // Left holding the Left arrow and with NW pressed by the mouse.
    first.handheld.keyDown(vk::Left);
    first.handheld.press(LogicalButton::NW);
    first.left.programEnds();
    ASSERT_TRUE(store.kept.has_value());
    EXPECT_TRUE(first.told.empty());
    ASSERT_TRUE(first.handheld.paused());
    EXPECT_FALSE(first.state.leftArrowHeld);
    EXPECT_FALSE(first.lit(ImageId::btn_1_nw_down));

    // The next start runs on another clock, at another moment of its own.
    ProgramRun second(store, 54321);
    second.wallClock = kNoon + 3600;
    second.left.lookAtStart();
    ASSERT_TRUE(second.left.offered());
    // The start-up goes on as always, through the clock's modes, until the player asks for the game.
    second.handheld.press(LogicalButton::Time);
    second.handheld.release(LogicalButton::Time);
    second.left.handheldChanged();
    second.clock.advance(5000);
    ASSERT_TRUE(second.left.offered());
    ASSERT_TRUE(second.left.resume());
    EXPECT_FALSE(second.left.offered());
    EXPECT_FALSE(store.kept.has_value());
    EXPECT_TRUE(second.handheld.paused());
    EXPECT_EQ(second.state.currentMode, ModeGameA);
    EXPECT_EQ(second.timerStates(), first.timerStates());
    EXPECT_EQ(second.faceText(), first.faceText());

    // From here both runs are driven alike: paused, only the indicator blinks; then any button goes on,
    // and every timer fires at the same moment of the game in both, with the same face.
    for (ProgramRun* run : {&first, &second}) {
        run->firings.clear();
        run->start = run->clock.now();
        run->clock.advance(1000);
        EXPECT_TRUE(run->handheld.paused());
        run->handheld.press(LogicalButton::SW);
        run->handheld.release(LogicalButton::SW);
        EXPECT_FALSE(run->handheld.paused());
        run->play(3000);
    }
    EXPECT_NE(first.firings.front().find(" blink "), std::string::npos);
    EXPECT_GT(first.firings.size(), 20U);
    EXPECT_EQ(second.firings, first.firings);
    EXPECT_EQ(second.faceText(), first.faceText());
}

// The block a run of Game A in progress keeps, as this version writes it at `savedAt`.
Bytes keptGame(std::int64_t savedAt) {
    MemoryStore store;
    ProgramRun run(store);
    startGameA(run);
    run.wallClock = savedAt;
    run.left.programEnds();
    return *store.kept;
}

struct KeptCase {
    const char* name;
    // The kept bytes, made from a whole one of this version saved at noon.
    Bytes (*make)(Bytes whole);
    // The next start's wall clock, from noon.
    std::int64_t later;
    // What the start tells, or nothing when it offers the game.
    const char* told;
};

Bytes asKept(Bytes whole) {
    return whole;
}

const KeptCase kKeptCases[] = {
    {"whole, a minute old", asKept, 60, nullptr},
    {"saved 30 days ago to the second", asKept, resume_file::kKeptSeconds, nullptr},
    {"saved a little ahead of this clock", asKept, -3600, nullptr},
    {"30 days and a second old", asKept, resume_file::kKeptSeconds + 1, "it was left more than 30 days ago"},
    {"saved more than a day ahead of this clock", asKept, -resume_file::kClockSlackSeconds - 1,
     "it is damaged"},
    {"one byte of the state changed",
     [](Bytes b) {
         b[b.size() / 2] ^= 0x10;
         return b;
     },
     60, "it is damaged"},
    {"cut by a byte",
     [](Bytes b) {
         b.pop_back();
         return b;
     },
     60, "it is damaged"},
    {"cut to its header",
     [](Bytes b) {
         b.resize(20);
         return b;
     },
     60, "it is damaged"},
    {"a byte longer",
     [](Bytes b) {
         b.push_back(0);
         return b;
     },
     60, "it is damaged"},
    {"far longer than any state",
     [](Bytes b) {
         b.resize(resume_file::readLimit() * 3, 0x55);
         return b;
     },
     60, "it is damaged"},
    {"empty", [](Bytes) { return Bytes(); }, 60, "it is damaged"},
    {"some other file",
     [](Bytes) {
         const std::string text = "[General]\nKey1=2\n";
         return Bytes(text.begin(), text.end());
     },
     60, "it is damaged"},
    {"a state the handheld cannot be in, closed by a right checksum",
     [](Bytes b) {
         const resume_file::Decoded d = resume_file::decode(b, kNoon, kVersion);
         Bytes state = d.state;
         // The mode, after the state's magic, version and length, set to one past the last.
         state[20] = 11;
         return resume_file::encode(state, kNoon, kVersion);
     },
     60, "it is damaged"},
    {"saved by another version",
     [](Bytes b) {
         const resume_file::Decoded d = resume_file::decode(b, kNoon, kVersion);
         return resume_file::encode(d.state, kNoon, "0.0.1\nbrelko: fake");
     },
     60, "it was saved by another version of the program (0.0.1\\nbrelko: fake)"},
    {"in a later format",
     [](Bytes b) {
         b[8] = 2;
         return b;
     },
     60, "it was saved by another version of the program"},
};

TEST(LeftGame, AKeptGameIsOfferedOnlyWholeFromThisVersionAndWithin30DaysElseRemovedAndToldOnce) {
    const Bytes whole = keptGame(kNoon);
    for (const KeptCase& c : kKeptCases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        store.kept = c.make(whole);
        ProgramRun run(store);
        run.wallClock = kNoon + c.later;
        run.left.lookAtStart();
        if (c.told == nullptr) {
            EXPECT_TRUE(run.left.offered());
            EXPECT_TRUE(store.kept.has_value());
            EXPECT_TRUE(run.told.empty());
            EXPECT_TRUE(run.left.resume());
            EXPECT_EQ(run.state.currentMode, ModeGameA);
            continue;
        }
        EXPECT_FALSE(run.left.offered());
        EXPECT_FALSE(store.kept.has_value());
        ASSERT_EQ(run.told.size(), 1U);
        EXPECT_EQ(run.told[0],
                  "/home/u/.config/Orvantis/Brelko50.game: the game left at the last exit is not "
                  "resumed: " +
                      std::string(c.told) + "; it is removed");
        // Nothing to resume: the handheld stays as the start left it.
        EXPECT_FALSE(run.left.resume());
        EXPECT_EQ(run.state.currentMode, ModeTime1);
    }
}

TEST(LeftGame, StartingANewGameDiscardsTheOfferedOneWhileTheClockModesKeepIt) {
    MemoryStore store;
    store.kept = keptGame(kNoon);
    ProgramRun run(store);
    std::vector<bool> changes;
    run.left.onChange = [&] { changes.push_back(run.left.offered()); };
    run.left.lookAtStart();
    for (const LogicalButton clockButton : {LogicalButton::Time, LogicalButton::Time, LogicalButton::NW}) {
        run.handheld.press(clockButton);
        run.handheld.release(clockButton);
        run.left.handheldChanged();
    }
    ASSERT_TRUE(run.left.offered());
    // Leaving now keeps the offered game for the next start.
    run.left.programEnds();
    EXPECT_TRUE(store.kept.has_value());

    ProgramRun next(store);
    next.left.onChange = [&] { changes.push_back(next.left.offered()); };
    next.left.lookAtStart();
    next.handheld.press(LogicalButton::GameB);
    next.left.handheldChanged();
    EXPECT_FALSE(next.left.offered());
    EXPECT_FALSE(store.kept.has_value());
    EXPECT_FALSE(next.left.resume());
    EXPECT_EQ(next.state.currentMode, ModeGameBReady);
    EXPECT_TRUE(next.told.empty());
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST(LeftGame, OnlyAGameInProgressIsKeptAndOnlyAtTheFirstEnd) {
    struct Case {
        const char* name;
        void (*reach)(ProgramRun&);
        bool kept;
    };
    const Case cases[] = {
        {"the clock", [](ProgramRun&) {}, false},
        {"the ready time", [](ProgramRun& r) { r.handheld.press(LogicalButton::GameB); }, true},
        {"a game", [](ProgramRun& r) { startGameA(r); }, true},
        {"a paused game",
         [](ProgramRun& r) {
             startGameA(r);
             r.handheld.pause();
         },
         true},
        {"game over",
         [](ProgramRun& r) {
             startGameA(r);
             // No one plays: the misses come until the game is over.
             for (int ms = 0; ms < 600000 && r.state.currentMode != ModeGameOver; ++ms) {
                 r.clock.advance(1);
             }
             ASSERT_EQ(r.state.currentMode, ModeGameOver);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        ProgramRun run(store);
        c.reach(run);
        run.left.programEnds();
        EXPECT_EQ(store.kept.has_value(), c.kept);
        store.kept.reset();
        run.left.programEnds();
        EXPECT_FALSE(store.kept.has_value());
    }
}

TEST(LeftGame, ResumeGamesOffKeepsNothingAndOffersNothing) {
    MemoryStore store;
    ProgramRun run(store);
    run.store.kept.reset();
    run.settings.write(setting::ResumeGames, false);
    startGameA(run);
    run.left.programEnds();
    EXPECT_FALSE(store.kept.has_value());

    const Bytes kept = keptGame(kNoon);
    store.kept = kept;
    ProgramRun next(store);
    next.settings.write(setting::ResumeGames, false);
    next.left.lookAtStart();
    EXPECT_FALSE(next.left.offered());
    EXPECT_FALSE(next.left.resume());
    // Left as it is, for a run that offers it again.
    EXPECT_EQ(store.kept, kept);
    EXPECT_TRUE(next.told.empty());
}

TEST(LeftGame, AGameThatCannotBeKeptIsToldWithTheReason) {
    MemoryStore store;
    store.refuses = true;
    ProgramRun run(store);
    startGameA(run);
    run.left.programEnds();
    EXPECT_EQ(run.told,
              (std::vector<std::string>{"the game in progress cannot be kept in "
                                        "/home/u/.config/Orvantis/Brelko50.game: the disk is full"}));
}

} // namespace
} // namespace brelko
