#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program_windows.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/support/offscreen_screens.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 4K screen at the scale factor 1, to its right one at the factor 2, which the windows see as
// 1920 x 1080, and further right a low one, 800 x 480; the offscreen platform is told of them before the
// application exists.
class GameMenuScaleTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(test::useOffscreenScreens(
            {{{0, 0, 3840, 2160}, 1}, {{3840, 0, 1920, 1080}, 2}, {{5760, 0, 800, 480}, 1}}));
        makeSkin(test::TestSkin(40, 30)
                     .image(1, {0, 0, 40, 30}, "body.png")
                     .picture("Skin/body.png", {40, 30}, Qt::gray));
    }

    void SetUp() override {
        SkinTest::SetUp();
        storeSplashSkipped();
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        SkinTest::TearDown();
    }

    // A run that comes up windowed on a screen and is switched to full screen there.
    MainWindow& fullScreenOn(const QScreen& screen) {
        windows.reset();
        program = programStartingIn(true);
        windows = std::make_unique<ProgramWindows>(*program);
        MainWindow& mainWindow = *windows->mainWindow;
        mainWindow.show();
        mainWindow.move(screen.geometry().topLeft() + QPoint(100, 100));
        mainWindow.contextMenu().fullscreenClicked();
        return mainWindow;
    }

    // A left click in the middle of a widget of the window.
    static void click(QWidget& widget) {
        const QPoint middle = widget.rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(middle), QPointF(widget.mapToGlobal(middle)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }

    const QImage& menuPicture() const {
        return dynamic_cast<const QtPicture&>(*program->face.image(ImageId::btn_game_menu_background).picture)
            .image();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
};

// On the 4K screen the menu is twice its size in the window's pixels; on the screen at the factor 2 it
// keeps its size there, which the factor doubles, and its picture is drawn in the device's pixels. Either
// way the symbol is 72 x 64 device pixels and a row 64 high.
TEST_F(GameMenuScaleTest, TheMenuGrowsWithTheScreenAndIsDrawnAtItsScaleFactor) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 3);
    struct Case {
        const QScreen* screen;
        int scale;
        double ratio;
    };
    for (const Case& c : {Case{screens[0], 2, 1.0}, Case{screens[1], 1, 2.0}}) {
        MainWindow& mainWindow = fullScreenOn(*c.screen);
        ASSERT_EQ(mainWindow.handheldScreen(), c.screen) << c.scale;
        ASSERT_EQ(mainWindow.devicePixelRatioF(), c.ratio);
        GameMenu& menu = mainWindow.contextMenu().gameMenu();
        EXPECT_EQ(menu.scale(), c.scale);
        const int rows = static_cast<int>(kMenuItemCount);
        EXPECT_EQ(menuPicture().size(), QSize(512, 64 * (rows + 1))) << c.scale;
        EXPECT_EQ(menuPicture().devicePixelRatio(), c.ratio);
        EXPECT_EQ(program->face.image(ImageId::btn_game_menu_top).rect,
                  (Rect{0, 0, 36 * c.scale, 32 * c.scale}));

        // The symbol, where the scale puts it, opens the menu.
        const QPoint symbol(30 * c.scale, 28 * c.scale);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(symbol), QPointF(mainWindow.mapToGlobal(symbol)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&mainWindow, &event);
        }
        ASSERT_TRUE(mainWindow.gameMenuOpen) << c.scale;
        EXPECT_EQ(program->face.image(ImageId::btn_game_menu_background).rect,
                  (Rect{0, 0, 256 * c.scale, 32 * (rows + 1) * c.scale}));
        EXPECT_EQ(menu.rows().front()->geometry(), QRect(0, 32 * c.scale, 256 * c.scale, 32 * c.scale));
        EXPECT_EQ(menu.rows().front()->font().pixelSize(), 14 * c.scale);
        EXPECT_EQ(menu.largerButton()->geometry(), QRect(220 * c.scale, 0, 32 * c.scale, 32 * c.scale));
    }
}

// On an 800 x 480 screen the whole menu fits: its rows are 21 pixels high below the title band of 32,
// its picture drawn so, and a submenu's panel has rows as low, inside the window.
TEST_F(GameMenuScaleTest, OnALowScreenTheWholeMenuFitsWithLowerRows) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 3);
    MainWindow& mainWindow = fullScreenOn(*screens[2]);
    ASSERT_EQ(mainWindow.size(), QSize(800, 480));
    GameMenu& menu = mainWindow.contextMenu().gameMenu();
    const int rows = static_cast<int>(kMenuItemCount);
    EXPECT_EQ(menu.rowHeight(), 21);
    EXPECT_EQ(menuPicture().size(), QSize(256, 32 + 21 * rows));

    menu.toggleByKeyboard();
    ASSERT_TRUE(mainWindow.gameMenuOpen);
    const Rect open = program->face.image(ImageId::btn_game_menu_background).rect;
    EXPECT_EQ(open, (Rect{0, 0, 256, 32 + 21 * rows}));
    ASSERT_EQ(menu.rows().size(), kMenuItemCount);
    EXPECT_EQ(menu.rows().front()->geometry(), QRect(0, 32, 256, 21));
    EXPECT_EQ(menu.rows().back()->geometry(), QRect(0, 32 + 21 * (rows - 1), 256, 21));
    EXPECT_LE(menu.rows().back()->geometry().bottom(), 479);
    EXPECT_EQ(menu.rows().front()->font().pixelSize(), 14);
    EXPECT_EQ(menu.largerButton()->geometry(), QRect(220, 0, 32, 32));

    GameMenuRow* sizeRow = nullptr;
    for (GameMenuRow* row : menu.rows()) {
        if (row->accessibleName().startsWith("Size")) {
            sizeRow = row;
        }
    }
    ASSERT_NE(sizeRow, nullptr);
    click(*sizeRow);
    ASSERT_EQ(menu.submenuCount(), 1u);
    const QRect panel = menu.submenuPanel(0)->geometry();
    EXPECT_TRUE(mainWindow.rect().contains(panel))
        << panel.x() << "," << panel.y() << " " << panel.width() << " x " << panel.height();
    EXPECT_EQ(panel.height(), 21 * static_cast<int>(menu.submenuRows(0).size()));
    EXPECT_EQ(menu.submenuRows(0).front()->geometry().height(), 21);
}

} // namespace
} // namespace brelko
