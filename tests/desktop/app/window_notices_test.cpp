#include "desktop/app/main_window.h"
#include "desktop/app/notice.h"
#include "desktop/app/window_notices.h"
#include "tests/desktop/app/skin_test.h"

#include <QRect>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 200 x 160 skin whose LCD lies low on the face: no notice fits between it and the window's bottom.
class WindowNoticesTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        makeSkin(test::TestSkin(200, 160)
                     .image(1, {0, 0, 200, 160}, "body.png")
                     .image(2, {20, 80, 160, 70})
                     .picture("Skin/body.png", {200, 160}, Qt::gray));
    }

    void SetUp() override {
        SkinTest::SetUp();
        program = programStartingIn(true);
        window = std::make_unique<MainWindow>(*program);
    }

    void TearDown() override {
        window.reset();
        program.reset();
        SkinTest::TearDown();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
};

// Both notices, one above the other, keep clear of the LCD: above it, since below it there is no room.
TEST_F(WindowNoticesTest, NoticesWithoutRoomBelowTheLcdStandAboveItNeverOverIt) {
    ASSERT_EQ(window->size(), QSize(200, 160));
    const QRect lcd(20, 80, 160, 70);
    program->highScoreUndo.reset();
    window->notices().show("Sound muted");
    const QRect undo = window->notices().undoNotice().geometry();
    const QRect notice = window->notices().notice().geometry();
    EXPECT_FALSE(window->notices().undoNotice().isHidden());
    EXPECT_FALSE(window->notices().notice().isHidden());
    for (const QRect& shown : {undo, notice}) {
        EXPECT_FALSE(shown.intersects(lcd)) << shown.y() << "+" << shown.height();
        EXPECT_TRUE(QRect(0, 0, 200, 160).contains(shown)) << shown.x() << "," << shown.y();
        EXPECT_LE(shown.bottom(), lcd.top());
    }
    EXPECT_LT(undo.bottom(), notice.top()) << "the undo notice first, the short one under it";
    EXPECT_FALSE(undo.intersects(notice));
}

} // namespace
} // namespace brelko
