#include "desktop/app/main_window.h"
#include "display/layout_bounds.h"
#include "tests/desktop/app/skin_test.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A skin whose every size and position lies at the end of its range.
class ExtremeLayoutTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        makeSkin(test::TestSkin(2147483647, 3)
                     .set("Fullscreen", "GameOffsetX", "2147483647")
                     .set("Fullscreen", "GameOffsetY", "-2147483648")
                     .set("Fullscreen", "BackdropFile", "body.png")
                     .set("Fullscreen", "BackdropStretch", "-1")
                     .set("Fullscreen", "LogoFile", "body.png")
                     .set("Fullscreen", "LogoPosition", "-2147483648")
                     .set("Fullscreen", "BackdropDir", "Skin\\")
                     .image(1, {-2147483648, -2147483648, 2147483647, 2147483647}, "body.png")
                     .image(2, {2147483647, 2147483647, 2147483647, 2147483647}, "body.png")
                     .image(3, {1000000, -1000000, -1000000, 1000000}, "body.png")
                     .picture("Skin/body.png", {16, 16}, Qt::gray));
    }

    MainWindow& start(bool windowed) {
        mainWindow.reset();
        program = programStartingIn(windowed);
        mainWindow = std::make_unique<MainWindow>(*program);
        return *mainWindow;
    }

    void TearDown() override {
        mainWindow.reset();
        program.reset();
        SkinTest::TearDown();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> mainWindow;
};

// The program comes up and paints with every window side within bounds, whichever layout it starts in.
TEST_F(ExtremeLayoutTest, StartsAndPaintsWithinTheBounds) {
    for (const bool windowed : {true, false}) {
        SCOPED_TRACE(windowed ? "windowed" : "full screen");
        MainWindow& window = start(windowed);
        EXPECT_EQ(window.size(), windowed ? QSize(kMaxClientSide, 3) : test::screen());
        window.show();
        EXPECT_FALSE(window.grab().isNull());
        for (const ImageId id :
             {ImageId::im_background, ImageId::im_background_screen_top, ImageId::btn_game_a_down}) {
            const Rect& rect = program->face.image(id).rect;
            EXPECT_GE(rect.left, -kMaxEdge);
            EXPECT_GE(rect.top, -kMaxEdge);
            EXPECT_LE(rect.left + rect.width, kMaxEdge);
            EXPECT_LE(rect.top + rect.height, kMaxEdge);
            EXPECT_GE(rect.width, 0);
            EXPECT_GE(rect.height, 0);
        }
        window.hide();
    }
}

} // namespace
} // namespace brelko
