#include "app/main_window.h"
#include "display/layout_bounds.h"
#include "tests/app/skin_test.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A skin whose every size and position lies at the end of its range.
constexpr const char* kConfig = R"([Common]
SkinDir=Skin\
GameWidth=2147483647
GameHeight=3
[Fullscreen]
GameOffsetX=2147483647
GameOffsetY=-2147483648
BackdropFile=body.png
BackdropStretch=-1
LogoFile=body.png
LogoPosition=-2147483648
BackdropDir=Skin\
[Image1]
Filename=body.png
Left=-2147483648
Top=-2147483648
Width=2147483647
Height=2147483647
[Image2]
Filename=body.png
Left=2147483647
Top=2147483647
Width=2147483647
Height=2147483647
[Image3]
Filename=body.png
Left=1000000
Top=-1000000
Width=-1000000
Height=1000000
)";

class ExtremeLayoutTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        makeSkin(kConfig);
        test::savePicture(skinPicture("body.png"), {16, 16}, Qt::gray);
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
