#include "desktop/app/context_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program_windows.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/splash.h"
#include "desktop/shell/screen_choice.h"
#include "display/zoom.h"
#include "settings/stored_settings.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/support/offscreen_screens.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 40 x 30 grey skin.
// The left screen, A, is the primary one; B stands to its right, smaller and lower.
const QRect kScreenA(0, 0, 1920, 1080);
const QRect kScreenB(1920, 0, 1280, 1024);

// Qt's screen list holds two screens, as the offscreen platform is told before the application exists.
class TwoScreensTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        useTwoScreens();
        makeSkin(test::TestSkin(40, 30)
                     .image(1, {0, 0, 40, 30}, "body.png")
                     .picture("Skin/body.png", {40, 30}, Qt::gray));
    }

    static void useTwoScreens() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(test::useOffscreenScreens({{kScreenA}, {kScreenB}}));
    }

    void SetUp() override {
        SkinTest::SetUp();
        ASSERT_EQ(screenGeometries(), (std::vector<QRect>{kScreenA, kScreenB}));
        storeSplashSkipped();
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        SkinTest::TearDown();
    }

    // A run that comes up windowed, its window then put where the user left it.
    MainWindow& startAt(QPoint place) {
        windows.reset();
        program = programStartingIn(true);
        windows = std::make_unique<ProgramWindows>(*program);
        MainWindow& mainWindow = *windows->mainWindow;
        mainWindow.show();
        mainWindow.move(place);
        return mainWindow;
    }

    void switchFullscreen() { windows->mainWindow->contextMenu().fullscreenClicked(); }

    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(TwoScreensTest, FullScreenFillsTheScreenHoldingTheLargerPartAndTheWindowComesBackCentredOnIt) {
    struct Case {
        QPoint place;
        QRect screen;
    };
    const Case cases[] = {
        {{2500, 300}, kScreenB}, {{1905, 300}, kScreenB}, // 15 of its 40 columns on A, 25 on B
        {{1895, 300}, kScreenA},                          // 25 on A
        {{1900, 300}, kScreenA},                          // as many on each: the first
        {{500, 300}, kScreenA},
    };
    for (const Case& c : cases) {
        MainWindow& mainWindow = startAt(c.place);
        switchFullscreen();
        EXPECT_EQ(mainWindow.geometry(), c.screen) << c.place.x();
        // Fit, for that screen.
        EXPECT_NEAR(mainWindow.canvas().placement().zoom,
                    fitFactor(c.screen.width(), c.screen.height(), 40, 30), 1e-9)
            << c.place.x();
        switchFullscreen();
        EXPECT_EQ(mainWindow.geometry(), QRect(centredOn(c.screen, {40, 30}), QSize(40, 30))) << c.place.x();
    }
}

TEST_F(TwoScreensTest, SideWindowsAreCentredOnTheHandheldsScreen) {
    MainWindow& mainWindow = startAt({2500, 300});
    mainWindow.contextMenu().aboutClicked();
    AboutDialog& about = *windows->about;
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.frameGeometry().topLeft(), centredOn(kScreenB, about.frameGeometry().size()));
}

TEST_F(TwoScreensTest, TheSplashComesUpOnTheScreenUnderThePointer) {
    test::storeSetting(setting::SplashScreen.key, "1");
    QCursor::setPos(2000, 500);
    ASSERT_EQ(QGuiApplication::screenAt(QCursor::pos()), QGuiApplication::screens().at(1));
    program = programStartingIn(true);
    windows = std::make_unique<ProgramWindows>(*program);
    windows->mainWindow->show();
    windows->mainWindow->activated();
    SplashDialog& splash = *windows->splash;
    ASSERT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.frameGeometry().topLeft(), centredOn(kScreenB, splash.frameGeometry().size()));
    QCursor::setPos(0, 0);
}

// When a screen goes, Qt says so and the windows it held lie on no screen any more: they come back
// centred on the primary screen. (The offscreen platform keeps its screens, so the windows are put
// where no screen is, and Qt's announcement is made by hand.)
TEST_F(TwoScreensTest, WindowsLeftOnAScreenThatWentComeBackOnThePrimaryOne) {
    MainWindow& mainWindow = startAt({2500, 300});
    mainWindow.contextMenu().aboutClicked();
    AboutDialog& about = *windows->about;
    mainWindow.move(4000, 300);
    about.move(4100, 400);
    emit qGuiApp->screenRemoved(QGuiApplication::screens().at(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.pos(), centredOn(kScreenA, {40, 30}));
    EXPECT_EQ(about.frameGeometry().topLeft(), centredOn(kScreenA, about.frameGeometry().size()));

    // A window on a screen that stays, stays where it is.
    mainWindow.move(300, 200);
    emit qGuiApp->screenRemoved(QGuiApplication::screens().at(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.pos(), QPoint(300, 200));

    // A window manager may move a window off the screen that went before the program looks: the window
    // was on it, so it comes back centred all the same.
    about.move(2500, 400);
    emit qGuiApp->screenRemoved(QGuiApplication::screens().at(1));
    about.move(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(about.frameGeometry().topLeft(), centredOn(kScreenA, about.frameGeometry().size()));
    EXPECT_EQ(mainWindow.pos(), QPoint(300, 200));
}

// A 450 x 340 skin: at 300 % 1350 x 1020, within A but wider than B, where 200 % is the largest that fits.
class TwoScreensLargeSkinTest : public TwoScreensTest {
protected:
    static void SetUpTestSuite() {
        useTwoScreens();
        makeSkin(test::TestSkin(450, 340)
                     .image(1, {0, 0, 450, 340}, "body.png")
                     .picture("Skin/body.png", {450, 340}, Qt::gray));
    }

    // A drag on the device's body that leaves the window at a place.
    static void dragTo(MainWindow& mainWindow, QPoint place) {
        const QPoint grip(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(mainWindow.mapToGlobal(grip)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mainWindow, &press);
        mainWindow.move(place);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(grip), QPointF(mainWindow.mapToGlobal(grip)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mainWindow, &release);
    }
};

// The size stored stays the user's choice: back on a screen where it fits, it is shown again.
TEST_F(TwoScreensLargeSkinTest, AWindowDraggedToAScreenWhereItsSizeDoesNotFitShowsTheLargestThatDoes) {
    test::storeSetting(setting::WindowZoom.key, "300");
    MainWindow& mainWindow = startAt({300, 30});
    ASSERT_EQ(mainWindow.handheldScreen(), QGuiApplication::screens().at(0));
    EXPECT_EQ(mainWindow.size(), QSize(1350, 1020));
    EXPECT_EQ(mainWindow.zoomChoices(), (std::vector<int>{100, 150, 200, 300}));

    dragTo(mainWindow, {1950, 0});
    EXPECT_EQ(mainWindow.handheldScreen(), QGuiApplication::screens().at(1));
    EXPECT_EQ(mainWindow.size(), QSize(900, 680));
    EXPECT_EQ(mainWindow.geometry().center(), QRect(QPoint(1950, 0), QSize(1350, 1020)).center());
    EXPECT_EQ(mainWindow.zoomInUse(), 200);
    EXPECT_EQ(mainWindow.zoomChoices(), (std::vector<int>{100, 150, 200}));
    EXPECT_EQ(test::storedSetting(setting::WindowZoom.key), "300");

    dragTo(mainWindow, {300, 30});
    EXPECT_EQ(mainWindow.size(), QSize(1350, 1020));
    EXPECT_EQ(mainWindow.zoomInUse(), 300);
}

} // namespace
} // namespace brelko
