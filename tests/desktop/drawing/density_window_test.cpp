#include "desktop/app/context_menu.h"
#include "desktop/app/display_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/support/offscreen_screens.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// How many lines of text begin with start.
int lines(const std::string& text, const std::string& start) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        count += text.compare(at, start.size(), start) == 0 ? 1 : 0;
        if (text.find('\n', at) == std::string::npos) {
            break;
        }
    }
    return count;
}

// Screen A at a scale factor of 1, screen B beside it at 2.
const QRect kScreenA(0, 0, 1280, 1024);
const QRect kScreenB(1280, 0, 1280, 1024);

// A 30 x 20 skin keyed on magenta whose body comes at 2x too, and whose indicator's 2x picture has the
// wrong size.
class DensityWindowTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(test::useOffscreenScreens({{kScreenA, 1}, {kScreenB, 2}}));
        makeSkin(
            test::TestSkin(30, 20)
                .set("VideoMode", "TranspColor", "$00ff00ff")
                .image(1, {0, 0, 30, 20}, "body.png")
                .image(18, {10, 8, 6, 4}, "game_a.png")
                .picture("Skin/body.png", {30, 20}, QColor(255, 0, 255), QRect(5, 5, 20, 10), Qt::gray)
                .picture("Skin/body@2x.png", {60, 40}, QColor(255, 0, 255), QRect(10, 10, 40, 20), Qt::gray)
                .picture("Skin/game_a.png", {6, 4}, Qt::black)
                .picture("Skin/game_a@2x.png", {13, 8}, Qt::black));
    }

    void SetUp() override {
        SkinTest::SetUp();
        storeSplashSkipped();
        program = programStartingIn(true);
        testing::internal::CaptureStderr();
        window = std::make_unique<MainWindow>(*program);
        said = testing::internal::GetCapturedStderr();
        window->move(kScreenA.center());
        window->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        window.reset();
        program.reset();
        SkinTest::TearDown();
    }

    int densityOf(ImageId id) const { return program->face.image(id).picture->density(); }

    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
    std::string said;
};

TEST_F(DensityWindowTest, TheDensityFollowsAChangeOfSize) {
    EXPECT_EQ(window->canvas().density(), 1);
    EXPECT_EQ(densityOf(ImageId::im_background), 1);
    for (const auto& [zoom, density] :
         {std::pair{200, 2}, std::pair{150, 2}, std::pair{300, 1}, std::pair{100, 1}}) {
        window->setZoom(zoom);
        EXPECT_EQ(window->canvas().density(), density) << zoom;
        EXPECT_EQ(densityOf(ImageId::im_background), density) << zoom;
        // Only the density in use is held.
        const auto& picture =
            dynamic_cast<const QtPicture&>(*program->face.image(ImageId::im_background).picture);
        EXPECT_EQ(picture.image().size(), QSize(30, 20) * density) << zoom;
    }
}

TEST_F(DensityWindowTest, AWrongSizedPictureOfADensityGivesWayToItsOwnAndSaysSo) {
    testing::internal::CaptureStderr();
    window->setZoom(200);
    const std::string reloaded = testing::internal::GetCapturedStderr();
    EXPECT_NE(reloaded.find("game_a@2x.png is 13 x 8, not 2 times the 6 x 4 of"), std::string::npos)
        << reloaded;
    EXPECT_EQ(lines(reloaded, "brelko: "), 1) << reloaded;
    EXPECT_EQ(densityOf(ImageId::im_panel_game_a), 1);
    EXPECT_EQ(program->face.image(ImageId::im_panel_game_a).picture->width(), 6);
    // At 100 % nothing of a density is looked at.
    EXPECT_EQ(said, "");
}

TEST_F(DensityWindowTest, TheDensityFollowsAChangeOfScreen) {
    ASSERT_EQ(window->devicePixelRatioF(), 1);
    window->move(kScreenB.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(window->devicePixelRatioF(), 2);
    EXPECT_EQ(window->canvas().density(), 2);
    EXPECT_EQ(densityOf(ImageId::im_background), 2);
    window->move(kScreenA.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->canvas().density(), 1);
}

TEST_F(DensityWindowTest, SharpTakesTheLargestWholeFactorAndTheMenuShowsTheChoice) {
    window->setZoom(150);
    ASSERT_EQ(window->size(), QSize(45, 30));
    DisplayMenu& menu = window->contextMenu().displayMenu();
    EXPECT_TRUE(menu.smoothItem()->isChecked());
    menu.sharpItem()->trigger();
    EXPECT_EQ(program->settings.read(setting::ScaleFilter), setting::kScaleSharp);
    EXPECT_TRUE(menu.sharpItem()->isChecked());
    EXPECT_FALSE(menu.smoothItem()->isChecked());
    EXPECT_EQ(window->size(), QSize(30, 20));
    EXPECT_FALSE(window->canvas().smooth());
    window->setZoom(200);
    EXPECT_EQ(window->size(), QSize(60, 40));
    EXPECT_EQ(window->canvas().density(), 2);
    menu.smoothItem()->trigger();
    EXPECT_EQ(program->settings.read(setting::ScaleFilter), setting::kScaleSmooth);
    EXPECT_TRUE(window->canvas().smooth());
}

} // namespace
} // namespace brelko
