#include "host/manual_clock.h"
#include "host/notice_board.h"
#include "tests/support/memory_text_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

constexpr const char* kPaused = "Paused - press any button to go on";

// A board on virtual time that records the text it showed at each change.
struct BoardRig {
    // The stored value, if any, is there once the board exists, as when the settings are opened after
    // the window's board is made.
    explicit BoardRig(const char* showNotices = nullptr) {
        board = std::make_unique<NoticeBoard>(settings, clock);
        board->onChange = [this] { seen.push_back(board->text()); };
        if (showNotices != nullptr) {
            store.values = {{setting::ShowNotices.key, showNotices}};
        }
    }

    test::MemoryTextStore store;
    Settings settings{store};
    ManualClock clock;
    std::unique_ptr<NoticeBoard> board;
    std::vector<std::string> seen;
};

TEST(NoticeBoard, ANoticeShowsForOneAndAHalfSecondsToTheMillisecond) {
    BoardRig rig;
    EXPECT_TRUE(rig.board->enabled());
    rig.board->show("Sound muted");
    EXPECT_EQ(rig.board->text(), "Sound muted");
    rig.clock.advance(NoticeBoard::kShowMs - 1);
    EXPECT_EQ(rig.board->text(), "Sound muted");
    rig.clock.advance(1);
    EXPECT_EQ(rig.board->text(), "");
    rig.clock.advance(10 * NoticeBoard::kShowMs);
    EXPECT_EQ(rig.seen, (std::vector<std::string>{"Sound muted", ""}));
}

// Volume steps in a row: each replaces the last, and the time runs from the newest.
TEST(NoticeBoard, ANewerNoticeTakesThePlaceOfTheShownOneAndRestartsTheTime) {
    BoardRig rig;
    rig.board->show("Volume 80 %");
    rig.clock.advance(1000);
    rig.board->show("Volume 60 %");
    rig.clock.advance(NoticeBoard::kShowMs - 1);
    EXPECT_EQ(rig.board->text(), "Volume 60 %");
    rig.clock.advance(1);
    EXPECT_EQ(rig.board->text(), "");
    EXPECT_EQ(rig.seen, (std::vector<std::string>{"Volume 80 %", "Volume 60 %", ""}));
}

// The pause's notice stays while paused, gives way to a timed one and comes back after it, and goes the
// moment the game goes on; a repeated look at the same pause changes nothing.
TEST(NoticeBoard, ThePausesNoticeStaysWhilePausedAndComesBackAfterATimedOne) {
    BoardRig rig;
    rig.board->followPause(false, kPaused);
    EXPECT_TRUE(rig.seen.empty());
    rig.board->followPause(true, kPaused);
    rig.clock.advance(60000);
    EXPECT_EQ(rig.board->text(), kPaused);
    rig.board->followPause(true, kPaused);
    rig.board->show("Sound on");
    EXPECT_EQ(rig.board->text(), "Sound on");
    rig.clock.advance(NoticeBoard::kShowMs);
    EXPECT_EQ(rig.board->text(), kPaused);
    rig.board->followPause(false, kPaused);
    EXPECT_EQ(rig.board->text(), "");
    EXPECT_EQ(rig.seen, (std::vector<std::string>{kPaused, "Sound on", kPaused, ""}));
}

TEST(NoticeBoard, ATimedNoticeShownOverAPauseOutlastsTheResume) {
    BoardRig rig;
    rig.board->followPause(true, kPaused);
    rig.board->show("Size 150 %");
    rig.board->followPause(false, kPaused);
    EXPECT_EQ(rig.board->text(), "Size 150 %");
    rig.clock.advance(NoticeBoard::kShowMs);
    EXPECT_EQ(rig.board->text(), "");
}

// ShowNotices=0 stored: nothing shows; switched on, the pause held meanwhile shows, and switched off
// again the shown notice goes at once and does not come back when notices are on again.
TEST(NoticeBoard, NoticesSwitchedOffShowNothingAndSwitchedOnShowOnlyTheHeldOne) {
    BoardRig rig("0");
    EXPECT_FALSE(rig.board->enabled());
    rig.board->show("Sound muted");
    rig.board->followPause(true, kPaused);
    EXPECT_EQ(rig.board->text(), "");
    rig.settings.write(setting::ShowNotices, true);
    EXPECT_EQ(rig.board->text(), kPaused);
    rig.board->followPause(false, kPaused);
    rig.board->show("Volume 35 %");
    rig.settings.write(setting::ShowNotices, false);
    EXPECT_EQ(rig.board->text(), "");
    rig.settings.write(setting::ShowNotices, true);
    EXPECT_EQ(rig.board->text(), "");
    rig.clock.advance(NoticeBoard::kShowMs);
    EXPECT_EQ(rig.board->text(), "");
}

} // namespace
} // namespace brelko
