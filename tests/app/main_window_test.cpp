#include "app/main_window.h"
#include "dialogs/splash.h"
#include "settings/stored_settings.h"
#include "tests/app/skin_test.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brelko {
namespace {

// A 60 x 40 skin keyed on magenta: a grey body (10..49, 10..29) on a magenta surround, the LCD cover,
// the Game A and SET click areas, the pressed Game A picture and the GAME A indicator.
constexpr const char* kConfig = R"([Common]
SkinDir=Skin\
GameWidth=60
GameHeight=40
[Fullscreen]
BgColor=$00800000
[VideoMode]
TranspColor=$00ff00ff
[Image1]
Filename=body.png
Width=60
Height=40
[Image2]
Left=20
Top=12
Width=20
Height=8
[Image3]
Filename=pressed.png
Left=12
Top=22
Width=8
Height=6
[Image4]
Left=12
Top=22
Width=8
Height=6
[Image9]
Left=44
Top=22
Width=4
Height=4
[Image18]
Filename=game_a.png
Left=22
Top=14
Width=6
Height=4
)";

const QColor kMagenta(255, 0, 255);

using test::screen;

class MainWindowTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        makeSkin(kConfig);
        test::savePicture(skinPicture("body.png"), {60, 40}, kMagenta, QRect(10, 10, 40, 20), Qt::gray);
        test::savePicture(skinPicture("pressed.png"), {8, 6}, Qt::darkGray);
        test::savePicture(skinPicture("game_a.png"), {6, 4}, Qt::black);
    }

    void TearDown() override {
        forms.clear();
        programs.clear();
        SkinTest::TearDown();
    }

    // One run of the program's creation: a fresh Program and its main window.
    TForm1& start(bool windowed) {
        Program& run = *programs.emplace_back(programStartingIn(windowed));
        forms.push_back(std::make_unique<TForm1>(run));
        return *forms.back();
    }

    Program& program() { return *programs.back(); }
    const Image& image(ImageId id) { return program().face.image(id); }

    static void mouse(TForm1& form, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), QPointF(form.mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &event);
    }
    static void press(TForm1& form, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        mouse(form, QEvent::MouseButtonPress, pos, button, button);
    }
    static void release(TForm1& form, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        mouse(form, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    static void moveTo(TForm1& form, QPoint pos, Qt::MouseButtons buttons) {
        mouse(form, QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    static void key(TForm1& form, QEvent::Type type, int qtKey,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&form, &event);
    }

    std::vector<std::unique_ptr<Program>> programs;
    std::vector<std::unique_ptr<TForm1>> forms;
};

TEST_F(MainWindowTest, TheConfigurationLiesBesideTheExecutable) {
    QDir::setCurrent(QDir::tempPath());
    const Program run;
    EXPECT_EQ(run.paths.configPath, (QCoreApplication::applicationDirPath() + "/Config.ini").toStdString());
}

TEST_F(MainWindowTest, CreationParksTheWindowAndLeavesEverySegmentDark) {
    TForm1& form = start(true);
    EXPECT_EQ(form.pos(), QPoint(-screen().width(), -screen().height()));
    EXPECT_EQ(form.windowTitle(), QString("Brelko (Quelt, Vindelo) Simulator"));
    EXPECT_EQ(form.size(), QSize(60, 40));
    EXPECT_FALSE(program().FullscreenActive);
    EXPECT_EQ(program().handheld.state().CurrentMode, ModeAllSegments);
    EXPECT_FALSE(image(ImageId::im_panel_game_a).visible);
    // The key set-up ran: the defaults were stored and the hints composed.
    EXPECT_EQ(program().settings.read(setting::KeyBinding[3], 0), 27);
    EXPECT_FALSE(image(ImageId::btn_game_a_top).hint.empty());
}

TEST_F(MainWindowTest, AnEmptyStoreGivesTheFullScreenLayoutAndZeroHighScores) {
    TForm1& form = start(false);
    EXPECT_TRUE(program().FullscreenActive);
    EXPECT_EQ(form.size(), screen());
    EXPECT_EQ(program().handheld.state().HiScoreA, 0);
    EXPECT_EQ(program().handheld.state().HiScoreB, 0);
    EXPECT_FALSE(form.canvas().keyed());
    EXPECT_TRUE(form.mask().isEmpty());
}

TEST_F(MainWindowTest, TheHighScoresComeFromTheStore) {
    Program& first = *programs.emplace_back(std::make_unique<Program>());
    first.textStore.open();
    first.settings.write(setting::HiScoreA, 123);
    first.settings.write(setting::HiScoreB, 45);
    first.textStore.close();
    start(true);
    EXPECT_EQ(program().handheld.state().HiScoreA, 123);
    EXPECT_EQ(program().handheld.state().HiScoreB, 45);
}

TEST_F(MainWindowTest, CentringPlacesTheWindowEveryTimeItIsAsked) {
    TForm1& form = start(true);
    const QPoint centred((screen().width() - 60) / 2, (screen().height() - 40) / 2);
    form.centre();
    EXPECT_EQ(form.pos(), centred);
    form.move(3, 4);
    form.centre();
    EXPECT_EQ(form.pos(), centred);
    form.park();
    EXPECT_EQ(form.pos(), QPoint(-screen().width(), -screen().height()));
}

TEST_F(MainWindowTest, AHiddenWindowIsCentredWithTheSizeItHasWhenShown) {
    TForm1& form = start(true);
    form.centre();
    form.resize(100, 50);
    form.show();
    EXPECT_EQ(form.pos(), QPoint((screen().width() - 100) / 2, (screen().height() - 50) / 2));
    // Once shown, a later move stays where it was put.
    form.hide();
    form.move(7, 8);
    form.show();
    EXPECT_EQ(form.pos(), QPoint(7, 8));
}

TEST_F(MainWindowTest, FullScreenCentresToTheOriginAndRelayoutSwitchesBack) {
    TForm1& form = start(false);
    form.centre();
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_TRUE(image(ImageId::btn_game_menu_top).visible);

    program().FullscreenActive = false;
    form.relayoutSkin();
    EXPECT_EQ(form.size(), QSize(60, 40));
    EXPECT_EQ(form.pos(), QPoint((screen().width() - 60) / 2, (screen().height() - 40) / 2));
    EXPECT_TRUE(form.canvas().keyed());
    EXPECT_EQ(form.mask().boundingRect(), QRect(10, 10, 40, 20));
    EXPECT_FALSE(image(ImageId::btn_game_menu_top).visible);
}

TEST_F(MainWindowTest, AGrabShowsALitSegmentAndTheKeyColourTransparent) {
    TForm1& form = start(true);
    program().handheld.Gam_Set_Mode();
    ASSERT_TRUE(image(ImageId::im_panel_game_a).visible);
    const QImage grab = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grab.pixelColor(22, 14), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(27, 17), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(28, 17), QColor(Qt::gray));
    EXPECT_EQ(grab.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(grab.pixelColor(59, 39).alpha(), 0);
    EXPECT_FALSE(form.mask().contains(QPoint(5, 5)));
    EXPECT_TRUE(form.mask().contains(QPoint(22, 14)));

    // Only the segment's rectangle is painted anew when it goes dark.
    program().face.setVisible(ImageId::im_panel_game_a, false);
    const QImage dark = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(dark.pixelColor(22, 14), QColor(Qt::gray));
}

TEST_F(MainWindowTest, TheActionForAfterTheFirstFrameRunsOnceWhenTheLoopIsFreeAfterIt) {
    TForm1& form = start(true);
    int runs = 0;
    form.afterFirstFrame = [&runs] { ++runs; };
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";
    form.grab();
    EXPECT_EQ(runs, 0) << "not inside the paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    form.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, APressCapturesTheButtonUntilItsReleaseEvenOutside) {
    TForm1& form = start(true);
    press(form, {14, 24});
    EXPECT_TRUE(program().handheld.state().GameAHeld);
    EXPECT_TRUE(image(ImageId::btn_game_a_down).visible);
    moveTo(form, {59, 0}, Qt::LeftButton);
    release(form, {200, 200});
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    EXPECT_FALSE(image(ImageId::btn_game_a_down).visible);
}

TEST_F(MainWindowTest, ThePressedPictureDoesNotTakeTheClickAwayFromTheButton) {
    TForm1& form = start(true);
    press(form, {14, 24});
    release(form, {14, 24});
    // A second press lands on the click area again, which lies above the shown pressed picture.
    press(form, {14, 24});
    EXPECT_TRUE(program().handheld.state().GameAHeld);
    release(form, {14, 24});
}

TEST_F(MainWindowTest, OnlyTheLeftButtonPressesADeviceButton) {
    TForm1& form = start(true);
    std::vector<QPoint> menus;
    form.contextMenuRequested = [&](QPoint global) { menus.push_back(global); };
    press(form, {14, 24}, Qt::RightButton);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    release(form, {14, 24}, Qt::RightButton);
    press(form, {14, 24}, Qt::MiddleButton);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    release(form, {14, 24}, Qt::MiddleButton);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], form.mapToGlobal(QPoint(14, 24)));
}

TEST_F(MainWindowTest, AReleaseLostToAPopupLeavesNoStaleCapture) {
    TForm1& form = start(true);
    // The context menu takes the right button's release; the next press starts afresh.
    press(form, {5, 5}, Qt::RightButton);
    moveTo(form, {14, 24}, Qt::NoButton);
    EXPECT_EQ(form.cursor().shape(), Qt::PointingHandCursor);
    press(form, {14, 24});
    EXPECT_TRUE(program().handheld.state().GameAHeld);
    release(form, {14, 24});
    EXPECT_FALSE(program().handheld.state().GameAHeld);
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
    TForm1& form = start(c.windowed);
    form.move(100, 100);
    press(form, c.grip, c.button);
    moveTo(form, c.grip + QPoint(7, -3), c.button);
    if (c.moves) {
        EXPECT_EQ(QPoint(form.DragOriginX, form.DragOriginY), c.inside) << c.what;
        // The window followed the pointer, so the pressed point lies under it again.
        EXPECT_EQ(form.pos(), QPoint(107, 97)) << c.what;
        moveTo(form, c.grip + QPoint(5, 5), c.button);
        EXPECT_EQ(form.pos(), QPoint(112, 102)) << c.what;
    } else {
        moveTo(form, c.grip + QPoint(12, 2), c.button);
        EXPECT_EQ(form.pos(), QPoint(100, 100)) << c.what;
    }
    release(form, c.grip, c.button);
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
    TForm1& form = start(true);
    moveTo(form, {14, 24}, Qt::NoButton);
    EXPECT_EQ(form.cursor().shape(), Qt::PointingHandCursor);
    moveTo(form, {45, 23}, Qt::NoButton);
    EXPECT_EQ(form.cursor().shape(), Qt::WhatsThisCursor);
    moveTo(form, {5, 5}, Qt::NoButton);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);

    form.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(14, 24), form.mapToGlobal(QPoint(14, 24)));
    QCoreApplication::sendEvent(&form, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), image(ImageId::btn_game_a_top).hint);
    EXPECT_EQ(QToolTip::text(), QString("click or press '1' to start game A (hold to view highscore)"));
    form.hide();
}

TEST_F(MainWindowTest, KeysReachTheHandheldAsVirtualKeyCodes) {
    TForm1& form = start(true);
    // Keypad 1 is not the main keyboard's 1, the Game A key.
    key(form, QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    key(form, QEvent::KeyPress, Qt::Key_1);
    EXPECT_TRUE(program().handheld.state().GameAHeld);
    key(form, QEvent::KeyRelease, Qt::Key_1);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    // Shift held does not change the key.
    key(form, QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_TRUE(program().handheld.state().GameAHeld);
}

TEST_F(MainWindowTest, AnAutoRepeatReleaseIsDroppedAndTheRealReleaseCounts) {
    TForm1& form = start(true);
    key(form, QEvent::KeyPress, Qt::Key_Q);
    EXPECT_TRUE(image(ImageId::btn_1_nw_down).visible);
    key(form, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, true);
    key(form, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, true);
    EXPECT_TRUE(image(ImageId::btn_1_nw_down).visible);
    key(form, QEvent::KeyRelease, Qt::Key_Q);
    EXPECT_FALSE(image(ImageId::btn_1_nw_down).visible);
}

TEST_F(MainWindowTest, AShortcutTakesItsKeyBeforeTheHandheld) {
    TForm1& form = start(true);
    std::vector<int> offered;
    form.shortcutKey = [&](int virtualKey) {
        offered.push_back(virtualKey);
        return virtualKey == 49;
    };
    key(form, QEvent::KeyPress, Qt::Key_1);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    key(form, QEvent::KeyPress, Qt::Key_2);
    EXPECT_TRUE(program().handheld.state().GameBHeld);
    EXPECT_EQ(offered, (std::vector<int>{49, 50}));
}

TEST_F(MainWindowTest, ADisabledWindowTakesNoMouseAndNoKey) {
    TForm1& form = start(true);
    int menus = 0;
    form.contextMenuRequested = [&](QPoint) { ++menus; };
    form.setEnabled(false);
    key(form, QEvent::KeyPress, Qt::Key_1);
    press(form, {14, 24});
    press(form, {5, 5}, Qt::RightButton);
    EXPECT_FALSE(program().handheld.state().GameAHeld);
    EXPECT_EQ(menus, 0);
    form.setEnabled(true);
    key(form, QEvent::KeyPress, Qt::Key_1);
    EXPECT_TRUE(program().handheld.state().GameAHeld);
}

TEST_F(MainWindowTest, TheMenuSymbolIsClickedByALeftReleaseInsideIt) {
    TForm1& form = start(false);
    program().face.setRect(ImageId::btn_game_menu_top, {0, 0, 36, 32});
    int clicks = 0;
    form.gameMenuClicked = [&] { ++clicks; };
    press(form, {5, 5});
    release(form, {5, 5});
    EXPECT_EQ(clicks, 1);
    press(form, {5, 5});
    release(form, {300, 300});
    EXPECT_EQ(clicks, 1);
    press(form, {5, 5}, Qt::RightButton);
    release(form, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindowTest, TheFirstActivationShowsTheSplashOnce) {
    TForm1& form = start(true);
    TSplashForm splash(program().settings, program().sound, program().handheld, program().desktop, form);
    form.attach({.splash = &splash});
    ASSERT_TRUE(splash.pending());
    form.FormActivate();
    EXPECT_FALSE(splash.pending());
    EXPECT_TRUE(splash.isVisible());
    splash.hide();
    form.FormActivate();
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(MainWindowTest, ARunThatAskedToEndNeverShowsTheDevice) {
    TForm1& form = start(true);
    program().desktop.requestTermination();
    form.centre();
    form.show();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindowTest, ClosingReleasesTheSoundAndTheSettingsStore) {
    TForm1& form = start(true);
    ASSERT_FALSE(program().textStore.fileName().empty());
    form.show();
    form.close();
    EXPECT_TRUE(program().textStore.fileName().empty());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace brelko
