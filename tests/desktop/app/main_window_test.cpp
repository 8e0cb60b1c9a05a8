#include "desktop/app/main_window.h"
#include "desktop/dialogs/splash.h"
#include "desktop/shell/screen_choice.h"
#include "desktop/shell/window_placement.h"
#include "display/zoom.h"
#include "settings/stored_settings.h"
#include "tests/desktop/app/skin_test.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brelko {
namespace {

// A 60 x 40 skin keyed on magenta: a grey body (10..49, 10..29) on a magenta surround, the LCD cover,
// the Game A and SET click areas, the pressed Game A picture and the GAME A indicator.
const QColor kMagenta(255, 0, 255);

using test::screen;

class MainWindowTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        makeSkin(test::TestSkin(60, 40)
                     .set("Fullscreen", "BgColor", "$00800000")
                     .set("VideoMode", "TranspColor", "$00ff00ff")
                     .image(1, {0, 0, 60, 40}, "body.png")
                     .image(2, {20, 12, 20, 8})
                     .image(3, {12, 22, 8, 6}, "pressed.png")
                     .image(4, {12, 22, 8, 6})
                     .image(9, {44, 22, 4, 4})
                     .image(18, {22, 14, 6, 4}, "game_a.png")
                     .picture("Skin/body.png", {60, 40}, kMagenta, QRect(10, 10, 40, 20), Qt::gray)
                     .picture("Skin/pressed.png", {8, 6}, Qt::darkGray)
                     .picture("Skin/game_a.png", {6, 4}, Qt::black));
    }

    void TearDown() override {
        forms.clear();
        programs.clear();
        SkinTest::TearDown();
    }

    // One run of the program's creation: a fresh Program and its main window.
    MainWindow& start(bool windowed) {
        Program& run = *programs.emplace_back(programStartingIn(windowed));
        forms.push_back(std::make_unique<MainWindow>(run));
        return *forms.back();
    }

    Program& program() { return *programs.back(); }
    const Image& image(ImageId id) { return program().face.image(id); }

    static void mouse(MainWindow& mainWindow, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), QPointF(mainWindow.mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&mainWindow, &event);
    }
    static void press(MainWindow& mainWindow, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        mouse(mainWindow, QEvent::MouseButtonPress, pos, button, button);
    }
    static void release(MainWindow& mainWindow, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        mouse(mainWindow, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    static void moveTo(MainWindow& mainWindow, QPoint pos, Qt::MouseButtons buttons) {
        mouse(mainWindow, QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    static void key(MainWindow& mainWindow, QEvent::Type type, int qtKey,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&mainWindow, &event);
    }

    std::vector<std::unique_ptr<Program>> programs;
    std::vector<std::unique_ptr<MainWindow>> forms;
};

TEST_F(MainWindowTest, TheConfigurationLiesBesideTheExecutable) {
    QDir::setCurrent(QDir::tempPath());
    const Program run;
    EXPECT_EQ(run.paths.configPath, (QCoreApplication::applicationDirPath() + "/Config.ini").toStdString());
}

TEST_F(MainWindowTest, CreationParksTheWindowAndLeavesEverySegmentDark) {
    MainWindow& mainWindow = start(true);
    EXPECT_EQ(mainWindow.pos(), QPoint(-screen().width(), -screen().height()));
    EXPECT_EQ(mainWindow.windowTitle(), QString("Brelko (Quelt, Vindelo) Simulator"));
    EXPECT_EQ(mainWindow.size(), QSize(60, 40));
    EXPECT_FALSE(program().fullscreenActive());
    EXPECT_EQ(program().handheld.state().currentMode, ModeAllSegments);
    EXPECT_FALSE(image(ImageId::im_panel_game_a).visible);
    // The key set-up ran: the defaults were stored and the hints composed.
    EXPECT_EQ(program().settings.read(setting::KeyBinding[3], 0), 27);
    EXPECT_FALSE(image(ImageId::btn_game_a_top).hint.empty());
}

TEST_F(MainWindowTest, AnEmptyStoreGivesTheFullScreenLayoutAndZeroHighScores) {
    MainWindow& mainWindow = start(false);
    EXPECT_TRUE(program().fullscreenActive());
    EXPECT_EQ(mainWindow.size(), screen());
    EXPECT_EQ(program().handheld.state().hiScoreA, 0);
    EXPECT_EQ(program().handheld.state().hiScoreB, 0);
    EXPECT_FALSE(mainWindow.canvas().keyed());
    EXPECT_TRUE(mainWindow.mask().isEmpty());
}

TEST_F(MainWindowTest, TheHighScoresComeFromTheStore) {
    Program& first = *programs.emplace_back(std::make_unique<Program>());
    first.textStore.open();
    first.settings.write(setting::HiScoreA, 123);
    first.settings.write(setting::HiScoreB, 45);
    first.textStore.close();
    start(true);
    EXPECT_EQ(program().handheld.state().hiScoreA, 123);
    EXPECT_EQ(program().handheld.state().hiScoreB, 45);
}

TEST_F(MainWindowTest, CentringPlacesTheWindowEveryTimeItIsAsked) {
    MainWindow& mainWindow = start(true);
    const QPoint centred((screen().width() - 60) / 2, (screen().height() - 40) / 2);
    mainWindow.centre();
    EXPECT_EQ(mainWindow.pos(), centred);
    mainWindow.move(3, 4);
    mainWindow.centre();
    EXPECT_EQ(mainWindow.pos(), centred);
    mainWindow.park();
    EXPECT_EQ(mainWindow.pos(), QPoint(-screen().width(), -screen().height()));
}

TEST_F(MainWindowTest, AHiddenWindowIsCentredWithTheSizeItHasWhenShown) {
    MainWindow& mainWindow = start(true);
    mainWindow.centre();
    mainWindow.resize(100, 50);
    mainWindow.show();
    EXPECT_EQ(mainWindow.pos(), QPoint((screen().width() - 100) / 2, (screen().height() - 50) / 2));
    // Once shown, a later move stays where it was put.
    mainWindow.hide();
    mainWindow.move(7, 8);
    mainWindow.show();
    EXPECT_EQ(mainWindow.pos(), QPoint(7, 8));
}

// Counts the resize events of a widget.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Resize ? 1 : 0;
        return false;
    }
};

TEST_F(MainWindowTest, EachLayoutResizesTheWindowOnce) {
    MainWindow& mainWindow = start(true);
    mainWindow.showCentred();
    QCoreApplication::processEvents();
    ResizeCounter resizes(mainWindow);
    struct Load {
        const char* name;
        std::function<void()> load;
        int resizes; // full screen the window stays the screen's whatever the size
    };
    const std::vector<Load> loads = {
        {"full screen",
         [&] {
             program().settings.write(setting::FullscreenMode, true);
             mainWindow.relayoutSkin();
         },
         1},
        {"a size full screen", [&] { mainWindow.setZoom(200); }, 0},
        {"windowed",
         [&] {
             program().settings.write(setting::FullscreenMode, false);
             mainWindow.relayoutSkin();
         },
         1},
        {"a size windowed", [&] { mainWindow.setZoom(150); }, 1},
    };
    for (const Load& c : loads) {
        resizes.count = 0;
        c.load();
        QCoreApplication::processEvents();
        EXPECT_EQ(resizes.count, c.resizes) << c.name;
    }
    EXPECT_EQ(mainWindow.size(), QSize(90, 60));
}

TEST_F(MainWindowTest, FullScreenCentresToTheOriginAndRelayoutSwitchesBack) {
    MainWindow& mainWindow = start(false);
    mainWindow.centre();
    EXPECT_EQ(mainWindow.pos(), QPoint(0, 0));
    EXPECT_TRUE(image(ImageId::btn_game_menu_top).visible);

    program().settings.write(setting::FullscreenMode, false);
    mainWindow.relayoutSkin();
    EXPECT_EQ(mainWindow.size(), QSize(60, 40));
    EXPECT_EQ(mainWindow.pos(), QPoint((screen().width() - 60) / 2, (screen().height() - 40) / 2));
    EXPECT_TRUE(mainWindow.canvas().keyed());
    EXPECT_EQ(mainWindow.mask().boundingRect(), QRect(10, 10, 40, 20));
    EXPECT_FALSE(image(ImageId::btn_game_menu_top).visible);
}

TEST_F(MainWindowTest, AGrabShowsALitSegmentAndTheKeyColourTransparent) {
    MainWindow& mainWindow = start(true);
    program().handheld.setMode(ModeAllSegments);
    ASSERT_TRUE(image(ImageId::im_panel_game_a).visible);
    const QImage grab = mainWindow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grab.pixelColor(22, 14), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(27, 17), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(28, 17), QColor(Qt::gray));
    EXPECT_EQ(grab.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(grab.pixelColor(59, 39).alpha(), 0);
    EXPECT_FALSE(mainWindow.mask().contains(QPoint(5, 5)));
    EXPECT_TRUE(mainWindow.mask().contains(QPoint(22, 14)));

    // Only the segment's rectangle is painted anew when it goes dark.
    program().face.setVisible(ImageId::im_panel_game_a, false);
    const QImage dark = mainWindow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(dark.pixelColor(22, 14), QColor(Qt::gray));
}

TEST_F(MainWindowTest, TheActionForAfterTheFirstFrameRunsOnceWhenTheLoopIsFreeAfterIt) {
    MainWindow& mainWindow = start(true);
    int runs = 0;
    mainWindow.afterFirstFrame = [&runs] { ++runs; };
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";
    mainWindow.grab();
    EXPECT_EQ(runs, 0) << "not inside the paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    mainWindow.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, APressCapturesTheButtonUntilItsReleaseEvenOutside) {
    MainWindow& mainWindow = start(true);
    press(mainWindow, {14, 24});
    EXPECT_TRUE(program().handheld.state().gameAHeld);
    EXPECT_TRUE(image(ImageId::btn_game_a_down).visible);
    moveTo(mainWindow, {59, 0}, Qt::LeftButton);
    release(mainWindow, {200, 200});
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    EXPECT_FALSE(image(ImageId::btn_game_a_down).visible);
}

TEST_F(MainWindowTest, ThePressedPictureDoesNotTakeTheClickAwayFromTheButton) {
    MainWindow& mainWindow = start(true);
    press(mainWindow, {14, 24});
    release(mainWindow, {14, 24});
    // A second press lands on the click area again, which lies above the shown pressed picture.
    press(mainWindow, {14, 24});
    EXPECT_TRUE(program().handheld.state().gameAHeld);
    release(mainWindow, {14, 24});
}

TEST_F(MainWindowTest, OnlyTheLeftButtonPressesADeviceButton) {
    MainWindow& mainWindow = start(true);
    std::vector<QPoint> menus;
    mainWindow.contextMenuRequested = [&](QPoint global) { menus.push_back(global); };
    press(mainWindow, {14, 24}, Qt::RightButton);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    release(mainWindow, {14, 24}, Qt::RightButton);
    press(mainWindow, {14, 24}, Qt::MiddleButton);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    release(mainWindow, {14, 24}, Qt::MiddleButton);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], mainWindow.mapToGlobal(QPoint(14, 24)));
}

TEST_F(MainWindowTest, AReleaseLostToAPopupLeavesNoStaleCapture) {
    MainWindow& mainWindow = start(true);
    // The context menu takes the right button's release; the next press starts afresh.
    press(mainWindow, {5, 5}, Qt::RightButton);
    moveTo(mainWindow, {14, 24}, Qt::NoButton);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::PointingHandCursor);
    press(mainWindow, {14, 24});
    EXPECT_TRUE(program().handheld.state().gameAHeld);
    release(mainWindow, {14, 24});
    EXPECT_FALSE(program().handheld.state().gameAHeld);
}

struct DragCase {
    const char* what;
    QPoint grip;   // where the press lands, in the window
    QPoint inside; // the same point inside the pressed image
    bool windowed;
    Qt::MouseButton button;
    bool moves;
};

class WindowDragging : public MainWindowTest, public testing::WithParamInterface<DragCase> {};

TEST_P(WindowDragging, MovesByExactlyThePointersMovementOnlyWhenItMay) {
    const DragCase& c = GetParam();
    MainWindow& mainWindow = start(c.windowed);
    mainWindow.move(100, 100);
    press(mainWindow, c.grip, c.button);
    moveTo(mainWindow, c.grip + QPoint(7, -3), c.button);
    if (c.moves) {
        EXPECT_EQ(QPoint(mainWindow.dragOriginX, mainWindow.dragOriginY), c.inside) << c.what;
        // The window followed the pointer, so the pressed point lies under it again.
        EXPECT_EQ(mainWindow.pos(), QPoint(107, 97)) << c.what;
        moveTo(mainWindow, c.grip + QPoint(5, 5), c.button);
        EXPECT_EQ(mainWindow.pos(), QPoint(112, 102)) << c.what;
    } else {
        moveTo(mainWindow, c.grip + QPoint(12, 2), c.button);
        EXPECT_EQ(mainWindow.pos(), QPoint(100, 100)) << c.what;
    }
    release(mainWindow, c.grip, c.button);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowDragging,
    testing::Values(DragCase{"the skin", {5, 5}, {5, 5}, true, Qt::LeftButton, true},
                    DragCase{"the LCD cover", {30, 15}, {10, 3}, true, Qt::LeftButton, true},
                    DragCase{"the SET button", {45, 23}, {1, 1}, true, Qt::LeftButton, true},
                    DragCase{"a device button", {14, 24}, {2, 2}, true, Qt::LeftButton, false},
                    DragCase{"the right button", {5, 5}, {5, 5}, true, Qt::RightButton, false},
                    DragCase{"the middle button", {5, 5}, {5, 5}, true, Qt::MiddleButton, false},
                    DragCase{"full screen", {5, 5}, {5, 5}, false, Qt::LeftButton, false}));

TEST_F(MainWindowTest, TheCursorAndTheTooltipAreThoseOfTheImageUnderThePointer) {
    MainWindow& mainWindow = start(true);
    moveTo(mainWindow, {14, 24}, Qt::NoButton);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::PointingHandCursor);
    moveTo(mainWindow, {45, 23}, Qt::NoButton);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::WhatsThisCursor);
    moveTo(mainWindow, {5, 5}, Qt::NoButton);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::ArrowCursor);

    mainWindow.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(14, 24), mainWindow.mapToGlobal(QPoint(14, 24)));
    QCoreApplication::sendEvent(&mainWindow, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), image(ImageId::btn_game_a_top).hint);
    EXPECT_EQ(QToolTip::text(), QString("click or press '1' to start game A (hold to view highscore)"));
    mainWindow.hide();
}

TEST_F(MainWindowTest, KeysReachTheHandheldAsVirtualKeyCodes) {
    MainWindow& mainWindow = start(true);
    // Keypad 1 is not the main keyboard's 1, the Game A key.
    key(mainWindow, QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    key(mainWindow, QEvent::KeyPress, Qt::Key_1);
    EXPECT_TRUE(program().handheld.state().gameAHeld);
    key(mainWindow, QEvent::KeyRelease, Qt::Key_1);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    // Shift held does not change the key.
    key(mainWindow, QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_TRUE(program().handheld.state().gameAHeld);
}

TEST_F(MainWindowTest, AnAutoRepeatReleaseIsDroppedAndTheRealReleaseCounts) {
    MainWindow& mainWindow = start(true);
    key(mainWindow, QEvent::KeyPress, Qt::Key_Q);
    EXPECT_TRUE(image(ImageId::btn_1_nw_down).visible);
    key(mainWindow, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, true);
    key(mainWindow, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, true);
    EXPECT_TRUE(image(ImageId::btn_1_nw_down).visible);
    key(mainWindow, QEvent::KeyRelease, Qt::Key_Q);
    EXPECT_FALSE(image(ImageId::btn_1_nw_down).visible);
}

TEST_F(MainWindowTest, AShortcutTakesItsKeyBeforeTheHandheld) {
    MainWindow& mainWindow = start(true);
    std::vector<int> offered;
    mainWindow.shortcutKey = [&](int virtualKey) {
        offered.push_back(virtualKey);
        return virtualKey == 49;
    };
    key(mainWindow, QEvent::KeyPress, Qt::Key_1);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    key(mainWindow, QEvent::KeyPress, Qt::Key_2);
    EXPECT_TRUE(program().handheld.state().gameBHeld);
    EXPECT_EQ(offered, (std::vector<int>{49, 50}));
}

TEST_F(MainWindowTest, ADisabledWindowTakesNoMouseAndNoKey) {
    MainWindow& mainWindow = start(true);
    int menus = 0;
    mainWindow.contextMenuRequested = [&](QPoint) { ++menus; };
    mainWindow.setEnabled(false);
    key(mainWindow, QEvent::KeyPress, Qt::Key_1);
    press(mainWindow, {14, 24});
    press(mainWindow, {5, 5}, Qt::RightButton);
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    EXPECT_EQ(menus, 0);
    mainWindow.setEnabled(true);
    key(mainWindow, QEvent::KeyPress, Qt::Key_1);
    EXPECT_TRUE(program().handheld.state().gameAHeld);
}

TEST_F(MainWindowTest, TheMenuSymbolIsClickedByALeftReleaseInsideIt) {
    MainWindow& mainWindow = start(false);
    program().face.setRect(ImageId::btn_game_menu_top, {0, 0, 36, 32});
    int clicks = 0;
    mainWindow.gameMenuClicked = [&] { ++clicks; };
    press(mainWindow, {5, 5});
    release(mainWindow, {5, 5});
    EXPECT_EQ(clicks, 1);
    press(mainWindow, {5, 5});
    release(mainWindow, {300, 300});
    EXPECT_EQ(clicks, 1);
    press(mainWindow, {5, 5}, Qt::RightButton);
    release(mainWindow, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindowTest, TheFirstActivationShowsTheSplashOnce) {
    MainWindow& mainWindow = start(true);
    SplashDialog splash(program().settings, program().sound, program().handheld, program().desktop,
                        mainWindow);
    mainWindow.attach({.splash = &splash});
    ASSERT_TRUE(splash.pending());
    mainWindow.activated();
    EXPECT_FALSE(splash.pending());
    EXPECT_TRUE(splash.isVisible());
    splash.hide();
    mainWindow.activated();
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(MainWindowTest, ARunThatAskedToEndNeverShowsTheDevice) {
    MainWindow& mainWindow = start(true);
    program().desktop.requestTermination();
    mainWindow.centre();
    mainWindow.show();
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(MainWindowTest, ClosingReleasesTheSoundAndTheSettingsStore) {
    MainWindow& mainWindow = start(true);
    ASSERT_FALSE(program().textStore.fileName().empty());
    mainWindow.show();
    mainWindow.close();
    EXPECT_TRUE(program().textStore.fileName().empty());
    EXPECT_FALSE(mainWindow.isVisible());
}

std::string placeKey(const SettingFamily<std::int32_t>& family) {
    return std::string(family.key) + "_" + screenLayoutName(screenGeometries());
}

// At 200 % the 60 x 40 skin is a 120 x 80 window: its shape, its picture and its click areas all lie
// at twice their places, and the old places no longer press anything.
TEST_F(MainWindowTest, AtTwoHundredPercentEverythingLiesAtTwiceItsPlace) {
    test::storeSetting(setting::WindowZoom.key, "200");
    MainWindow& mainWindow = start(true);
    program().handheld.setMode(ModeAllSegments);
    EXPECT_EQ(mainWindow.size(), QSize(120, 80));
    EXPECT_EQ(mainWindow.mask().boundingRect(), QRect(20, 20, 80, 40));
    const QImage grab = mainWindow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grab.pixelColor(46, 30), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(60, 30), QColor(Qt::gray));
    EXPECT_EQ(grab.pixelColor(10, 10).alpha(), 0);

    press(mainWindow, {14, 24});
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    release(mainWindow, {14, 24});
    press(mainWindow, {28, 48});
    EXPECT_TRUE(program().handheld.state().gameAHeld);
    release(mainWindow, {28, 48});
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    // The SET button's help cursor at (44, 22) x 2.
    moveTo(mainWindow, {90, 46}, Qt::NoButton);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::WhatsThisCursor);
}

// Ctrl with Plus (or =), Minus and 0 step through the window's sizes, each kept, the window growing
// about its middle; the keys never reach the handheld, whatever they are bound to.
TEST_F(MainWindowTest, TheSizeKeysStepThroughTheSizesAboutTheWindowsMiddleAndAreNoGameKeys) {
    test::storeSetting(setting::KeyBinding[0].key, "1"); // Game A on the key 0
    MainWindow& mainWindow = start(true);
    mainWindow.centre();
    const QPoint middle = mainWindow.geometry().center();
    struct Step {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QSize size;
        const char* stored;
    };
    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, {90, 60}, "150"},
        {Qt::Key_Equal, Qt::ControlModifier, {120, 80}, "200"},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, {180, 120}, "300"},
        {Qt::Key_Plus, Qt::ControlModifier, {180, 120}, "300"}, // the largest
        {Qt::Key_Minus, Qt::ControlModifier, {120, 80}, "200"},
        {Qt::Key_0, Qt::ControlModifier, {60, 40}, "100"},
        {Qt::Key_Minus, Qt::ControlModifier, {60, 40}, "100"}, // the smallest
    };
    for (const Step& step : steps) {
        key(mainWindow, QEvent::KeyPress, step.qtKey, step.modifiers);
        key(mainWindow, QEvent::KeyRelease, step.qtKey, step.modifiers);
        EXPECT_EQ(mainWindow.size(), step.size) << step.stored;
        EXPECT_EQ(test::storedSetting(setting::WindowZoom.key), step.stored);
        EXPECT_LE((mainWindow.geometry().center() - middle).manhattanLength(), 2) << step.stored;
    }
    EXPECT_FALSE(program().handheld.state().gameAHeld);
    // Alt with Ctrl is no size key, and a bare 0 is the bound key.
    key(mainWindow, QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(mainWindow.size(), QSize(60, 40));
    key(mainWindow, QEvent::KeyPress, Qt::Key_0);
    EXPECT_TRUE(program().handheld.state().gameAHeld);
}

TEST_F(MainWindowTest, AStoredSizeTheLayoutDoesNotOfferTakesItsDefault) {
    for (const char* garbled : {"abc", "125", "0", "-200", ""}) {
        test::clearStoredSettings();
        test::storeSetting(setting::WindowZoom.key, garbled);
        EXPECT_EQ(start(true).size(), QSize(60, 40)) << garbled;
    }
    test::storeSetting(setting::FullscreenZoom.key, "abc");
    MainWindow& fullscreen = start(false);
    EXPECT_EQ(fullscreen.zoom(), kZoomFit);
    EXPECT_NEAR(fullscreen.canvas().placement().zoom, fitFactor(screen().width(), screen().height(), 60, 40),
                1e-9);
}

// A drag at 200 % moves the window by the pointer's movement; the place it ends at is where the next run
// starts, while it lies on a screen and remembering is on.
TEST_F(MainWindowTest, TheWindowStartsWhereADragLeftIt) {
    test::storeSetting(setting::WindowZoom.key, "200");
    MainWindow& first = start(true);
    first.showCentred();
    const QPoint from = first.pos();
    press(first, {30, 30});
    mouse(first, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::LeftButton);
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 30),
                     QPointF(first.mapToGlobal(QPoint(30, 30)) + QPoint(-7, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&first, &drag);
    EXPECT_EQ(first.pos(), from + QPoint(-7, 5));
    release(first, {30, 30});
    EXPECT_EQ(test::storedSetting(placeKey(setting::PlaceLeft)), std::to_string(from.x() - 7));
    EXPECT_EQ(test::storedSetting(placeKey(setting::PlaceTop)), std::to_string(from.y() + 5));

    MainWindow& second = start(true);
    second.showCentred();
    EXPECT_EQ(second.pos(), from + QPoint(-7, 5));

    test::storeSetting(setting::RememberPlace.key, "0");
    MainWindow& third = start(true);
    third.showCentred();
    EXPECT_EQ(third.pos(), centredPosition(screen(), third.size()));
}

TEST_F(MainWindowTest, AStoredPlaceOffEveryScreenOrDamagedIsNotTaken) {
    struct Case {
        const char* left;
        const char* top;
    };
    const Case cases[] = {{"-5000", "10"}, {"10", "abc"}, {"10", nullptr}, {"99999999999", "10"}};
    for (const Case& c : cases) {
        test::clearStoredSettings();
        test::storeSetting(placeKey(setting::PlaceLeft), c.left);
        if (c.top != nullptr) {
            test::storeSetting(placeKey(setting::PlaceTop), c.top);
        }
        MainWindow& mainWindow = start(true);
        mainWindow.showCentred();
        EXPECT_EQ(mainWindow.pos(), centredPosition(screen(), mainWindow.size())) << c.left << "," << c.top;
    }
}

} // namespace
} // namespace brelko
