#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/notice.h"
#include "desktop/app/program_windows.h"
#include "desktop/app/size_menu.h"
#include "desktop/app/sound_menu.h"
#include "desktop/app/window_notices.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/high_scores.h"
#include "desktop/dialogs/keys.h"
#include "desktop/dialogs/manual.h"
#include "desktop/dialogs/splash.h"
#include "display/zoom.h"
#include "settings/stored_settings.h"
#include "sound/sound_output.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/sound/pcm_files.h"
#include "tests/support/settings_home.h"
#include "tests/support/url_recorder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 60 x 40 skin with a GAME A indicator, enough to tell the layouts apart.
using test::screen;

class ContextMenuTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        makeSkin(test::TestSkin(60, 40)
                     .set("Fullscreen", "BgColor", "$00400000")
                     .set("VideoMode", "TranspColor", "$00ff00ff")
                     .image(1, {0, 0, 60, 40}, "body.png")
                     .image(18, {22, 14, 6, 4}, "game_a.png")
                     .picture("Skin/body.png", {60, 40}, Qt::gray)
                     .picture("Skin/game_a.png", {6, 4}, Qt::black));
        const std::filesystem::path sound = skinDir->path().toStdString() + "/Sound";
        std::filesystem::create_directory(sound);
        for (const char* name : {"Gameover", "Got", "Miss", "Start", "Moveup", "Movedown"}) {
            test::writeWav(sound / (std::string(name) + ".wav"), test::steadyLevel(1000, 100), 22050);
        }
    }

    void SetUp() override {
        SkinTest::SetUp();
        storeSplashSkipped();
        start();
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        SkinTest::TearDown();
    }

    // The start-up of a whole run; the stored driver and the switched-off splash bring the device up.
    void start() {
        program = std::make_unique<Program>();
        program->paths.configPath = configPath().toStdString();
        windows = std::make_unique<ProgramWindows>(*program);
        mainWindow = windows->mainWindow.get();
        about = windows->about.get();
        keys = windows->keys.get();
        manual = windows->manual.get();
        splash = windows->splash.get();
    }

    ContextMenu& menu() { return mainWindow->contextMenu(); }
    Handheld& handheld() { return program->handheld; }
    QString stored(const char* name) {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvantis", "Brelko50")
            .value(name)
            .toString();
    }

    void key(int qtKey, QEvent::Type type = QEvent::KeyPress,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, qtKey, modifiers);
        QCoreApplication::sendEvent(mainWindow, &event);
    }

    // A left press at one point and its release at another, in the coordinates of the widget pressed.
    static void click(QWidget& widget, QPoint press, QPoint release,
                      Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(press), QPointF(widget.mapToGlobal(press)), button,
                         button, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(release), QPointF(widget.mapToGlobal(release)),
                       button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &up);
    }

    void openGameMenu() {
        click(*mainWindow, {10, 10}, {10, 10});
        ASSERT_TRUE(mainWindow->gameMenuOpen);
    }

    // Row i of the open in-window menu, 1 for the first item; null when there is none.
    GameMenuRow* row(int i) {
        const std::vector<GameMenuRow*>& rows = menu().gameMenu().rows();
        return i >= 1 && i <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i - 1)] : nullptr;
    }
    // The event loop run until it has nothing left to do, as between a user's events.
    static void idle() {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const Notice& notice() { return mainWindow->notices().notice(); }
    QAction* highScoresItem() { return menu().gameMenuItems[17]; }

    // Pause stands right before Exit, the last item.
    QAction* pauseItem() { return menu().gameMenuItems[kMenuItemCount - 2]; }

    // The Sound submenu's items: Mute, then the Volume and Output submenus' items by caption.
    QMenu& soundMenu() { return menu().soundMenu().menu(); }
    QAction* muteItem() { return soundMenu().actions()[0]; }
    static QAction* item(QMenu& menu, const QString& caption) {
        for (QAction* action : menu.actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        return nullptr;
    }
    QMenu& submenu(const QString& title) { return *item(soundMenu(), title)->menu(); }
    QStringList checked(QMenu& menu) {
        QStringList captions;
        for (QAction* action : menu.actions()) {
            if (action->isChecked()) {
                captions << action->text();
            }
        }
        return captions;
    }

    test::UrlRecorder opened{"file"};
    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* mainWindow = nullptr;
    AboutDialog* about = nullptr;
    KeySettingsDialog* keys = nullptr;
    ManualWindow* manual = nullptr;
    SplashDialog* splash = nullptr;
};

TEST_F(ContextMenuTest, TheItemsStandInMenuOrderWithTheirCaptions) {
    const char* captions[] = {"About...",
                              "View 'Readme.txt'",
                              "View 'Whatsnew.txt'",
                              "View manual",
                              "",
                              "Edit configuration file",
                              "Key settings",
                              "Reset Hiscores",
                              "",
                              "Display in fullscreen mode",
                              "Size",
                              "Display splash screen at startup",
                              "Sound",
                              "Pause when in the background",
                              "Show notices",
                              "",
                              "Screenshot",
                              "High scores",
                              "",
                              "Pause",
                              "Exit"};
    ASSERT_EQ(std::size(captions), menu().gameMenuItems.size());
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        QAction* item = menu().gameMenuItems[i];
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->isSeparator(), captions[i][0] == '\0') << i;
        if (!item->isSeparator()) {
            EXPECT_EQ(item->data().toString(), QString(captions[i])) << i;
            EXPECT_FALSE(item->text().contains('&')) << i;
        }
    }
    EXPECT_EQ(menu().menu().defaultAction(), menu().gameMenuItems[0]);
    EXPECT_TRUE(menu().gameMenuItems[9]->isCheckable());
    EXPECT_TRUE(menu().gameMenuItems[11]->isCheckable());
    EXPECT_TRUE(menu().gameMenuItems[13]->isCheckable());
    EXPECT_TRUE(menu().gameMenuItems[14]->isCheckable());
    EXPECT_TRUE(pauseItem()->isCheckable());
    EXPECT_EQ(menu().fullscreenChecked(), program->fullscreenActive());
}

TEST_F(ContextMenuTest, ShortcutKeysRunTheirCommandsAndNeverReachTheGame) {
    handheld().setMode(ModeTime1);
    key(Qt::Key_F2);
    key(Qt::Key_F3);
    EXPECT_EQ(opened.localFiles(), QStringList({"Readme.txt", "Whatsnew.txt"}));
    key(Qt::Key_F1);
    EXPECT_TRUE(about->isVisible());
    key(Qt::Key_F4);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(handheld().state().currentMode, ModeTime1);
    EXPECT_FALSE(program->desktop.terminationRequested());
    key(Qt::Key_Escape);
    EXPECT_TRUE(program->desktop.terminationRequested());
    EXPECT_EQ(handheld().state().currentMode, ModeTime1);
}

TEST_F(ContextMenuTest, TheConfigurationFileOpensByItsBareName) {
    menu().gameMenuItems[5]->trigger();
    EXPECT_EQ(opened.localFiles(), QStringList({"Config.ini"}));
}

TEST_F(ContextMenuTest, SwitchingTheLayoutTwiceRestoresTheFirstWithTheGameRunning) {
    ASSERT_TRUE(program->fullscreenActive());
    handheld().setMode(ModeGameA);
    ASSERT_TRUE(handheld().state().tickTimer->enabled());
    key(Qt::Key_F12);
    EXPECT_FALSE(program->fullscreenActive());
    EXPECT_FALSE(menu().fullscreenChecked());
    EXPECT_EQ(stored(setting::FullscreenMode.key), "0");
    EXPECT_EQ(mainWindow->size(), QSize(60, 40));
    EXPECT_EQ(mainWindow->pos(), QPoint((screen().width() - 60) / 2, (screen().height() - 40) / 2));
    EXPECT_FALSE(program->face.image(ImageId::btn_game_menu_top).visible);
    key(Qt::Key_F12);
    EXPECT_TRUE(program->fullscreenActive());
    EXPECT_EQ(stored(setting::FullscreenMode.key), "1");
    EXPECT_EQ(mainWindow->size(), screen());
    EXPECT_EQ(mainWindow->pos(), QPoint(0, 0));
    EXPECT_TRUE(program->face.image(ImageId::btn_game_menu_top).visible);
    EXPECT_EQ(handheld().state().currentMode, ModeGameA);
    EXPECT_TRUE(handheld().state().tickTimer->enabled());
}

TEST_F(ContextMenuTest, F12WithTheGameMenuOpenClosesItBeforeTheSwitch) {
    openGameMenu();
    ASSERT_NE(row(1), nullptr);
    key(Qt::Key_F12);
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_EQ(row(1), nullptr);
    EXPECT_FALSE(program->fullscreenActive());
}

TEST_F(ContextMenuTest, ResetKeepsTheDigitsShownUntilTheNextDraw) {
    program->settings.write(setting::HiScoreA, 57);
    program->settings.write(setting::HiScoreB, 12);
    handheld().startUp();
    handheld().setMode(ModeGameAReady);
    const PictureRef onesBefore = program->face.image(ImageId::im_panel_digit_pos_4).picture;
    const PictureRef tensBefore = program->face.image(ImageId::im_panel_digit_pos_3).picture;
    menu().gameMenuItems[7]->trigger();
    EXPECT_EQ(handheld().state().hiScoreA, 0);
    EXPECT_EQ(handheld().state().hiScoreB, 0);
    EXPECT_EQ(stored(setting::HiScoreA.key), "0");
    EXPECT_EQ(stored(setting::HiScoreB.key), "0");
    EXPECT_EQ(program->face.image(ImageId::im_panel_digit_pos_4).picture, onesBefore);
    EXPECT_EQ(program->face.image(ImageId::im_panel_digit_pos_3).picture, tensBefore);
}

TEST_F(ContextMenuTest, TheSplashItemShowsTheStoredValueOrElseTheCheckBox) {
    menu().beforeOpen();
    EXPECT_FALSE(menu().splashChecked());
    menu().gameMenuItems[11]->trigger();
    EXPECT_TRUE(menu().splashChecked());
    EXPECT_EQ(stored(setting::SplashScreen.key), "1");
    // The splash that skipped itself has no box; it counts as unchecked, as the stored value it skipped by.
    EXPECT_FALSE(splash->showAtStartChecked());

    // In a run whose splash waits, the box decides while no value is stored.
    windows.reset();
    start();
    ASSERT_TRUE(splash->pending());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvantis", "Brelko50")
        .remove(setting::SplashScreen.key);
    for (const bool checked : {true, false}) {
        splash->showAtStartBox->setChecked(checked);
        menu().setSplashChecked(!checked);
        menu().beforeOpen();
        EXPECT_EQ(menu().splashChecked(), checked);
    }
}

TEST_F(ContextMenuTest, KeySettingsOpenCentredWithTheMainWindowDisabled) {
    menu().gameMenuItems[6]->trigger();
    EXPECT_TRUE(keys->isVisible());
    EXPECT_FALSE(mainWindow->isEnabled());
    const QSize size = keys->frameGeometry().size();
    EXPECT_EQ(keys->pos(), QPoint(std::max(0, (screen().width() - size.width()) / 2),
                                  std::max(0, (screen().height() - size.height()) / 2)));
}

TEST_F(ContextMenuTest, TheGameMenuMirrorsTheItemsRowByRow) {
    openGameMenu();
    EXPECT_EQ(program->face.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 256, 704}));
    EXPECT_EQ(row(1)->text(), QString("   About..."));
    EXPECT_EQ(row(10)->text(), QString("   Display in fullscreen mode [V]"));
    EXPECT_EQ(row(12)->text(), QString("   Display splash screen at startup"));
    EXPECT_EQ(row(13)->text(), QString("   Sound >"));
    EXPECT_EQ(row(14)->text(), QString("   Pause when in the background [V]"));
    EXPECT_EQ(row(15)->text(), QString("   Show notices [V]"));
    EXPECT_EQ(row(17)->text(), QString("   Screenshot"));
    EXPECT_EQ(row(18)->text(), QString("   High scores"));
    EXPECT_EQ(row(20)->text(), QString("   Pause"));
    EXPECT_FALSE(row(20)->isEnabled()) << "no game runs";
    for (int i : {5, 9, 16, 19}) {
        EXPECT_TRUE(row(i)->text().isEmpty()) << i;
    }
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(row(i)->geometry(), QRect(0, 32 * i, 256, 32)) << i;
    }
    click(*mainWindow, {10, 10}, {10, 10});
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_EQ(row(1), nullptr);
    EXPECT_EQ(program->face.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 36, 32}));
}

TEST_F(ContextMenuTest, ARowRunsItsCommandOnlyWhenReleasedInsideAndThenCloses) {
    openGameMenu();
    click(*row(2), {20, 10}, {20, 40});
    EXPECT_TRUE(opened.localFiles().isEmpty());
    EXPECT_FALSE(mainWindow->gameMenuOpen);

    openGameMenu();
    click(*row(2), {20, 10}, {30, 12}, Qt::RightButton);
    EXPECT_TRUE(opened.localFiles().isEmpty());

    openGameMenu();
    click(*row(2), {20, 10}, {30, 12});
    EXPECT_EQ(opened.localFiles(), QStringList({"Readme.txt"}));
    EXPECT_FALSE(mainWindow->gameMenuOpen);
}

TEST_F(ContextMenuTest, KeysOpenTheGameMenuMoveItsFocusPastSeparatorsAndGreyedRowsAndRunARow) {
    const auto focused = [this] {
        QList<int> rows;
        for (int i = 1; i <= 21; ++i) {
            if (row(i)->autoFillBackground()) {
                rows << i;
            }
        }
        return rows;
    };
    key(Qt::Key_Menu);
    ASSERT_TRUE(mainWindow->gameMenuOpen);
    EXPECT_EQ(focused(), QList<int>{1});
    // Up from the first row goes round to Exit, then past Pause (greyed, no game runs) and a separator.
    QList<QList<int>> steps;
    for (int qtKey : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        key(qtKey);
        key(qtKey, QEvent::KeyRelease);
        steps << focused();
    }
    EXPECT_EQ(steps, (QList<QList<int>>{{21}, {18}, {21}, {1}, {2}}));
    key(Qt::Key_Right);
    EXPECT_TRUE(mainWindow->gameMenuOpen) << "the row has no submenu";
    key(Qt::Key_Return);
    EXPECT_EQ(opened.localFiles(), QStringList({"Readme.txt"}));
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_FALSE(program->desktop.terminationRequested());
}

TEST_F(ContextMenuTest, EscLeftAndTheOpeningKeysCloseTheGameMenuWithoutEndingTheProgram) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Escape, Qt::NoModifier}, Case{Qt::Key_Left, Qt::NoModifier},
                          Case{Qt::Key_Menu, Qt::NoModifier}, Case{Qt::Key_F10, Qt::ShiftModifier}}) {
        key(Qt::Key_F10, QEvent::KeyPress, Qt::ShiftModifier);
        ASSERT_TRUE(mainWindow->gameMenuOpen) << c.qtKey;
        key(c.qtKey, QEvent::KeyPress, c.modifiers);
        EXPECT_FALSE(mainWindow->gameMenuOpen) << c.qtKey;
        EXPECT_FALSE(program->desktop.terminationRequested()) << c.qtKey;
    }
    EXPECT_TRUE(opened.localFiles().isEmpty());
    key(Qt::Key_Escape);
    EXPECT_TRUE(program->desktop.terminationRequested());
}

TEST_F(ContextMenuTest, WindowedTheMenuKeyPopsTheContextMenuUp) {
    key(Qt::Key_F12);
    ASSERT_FALSE(program->fullscreenActive());
    key(Qt::Key_Menu);
    EXPECT_TRUE(menu().menu().isVisible());
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    menu().menu().close();
    key(Qt::Key_F10, QEvent::KeyPress, Qt::ShiftModifier);
    EXPECT_TRUE(menu().menu().isVisible());
    menu().menu().close();
}

TEST_F(ContextMenuTest, SeparatorsAndTheTitleDoNothing) {
    openGameMenu();
    click(*row(5), {20, 10}, {20, 10});
    EXPECT_TRUE(mainWindow->gameMenuOpen);
    click(*mainWindow, {80, 16}, {80, 16});
    EXPECT_TRUE(mainWindow->gameMenuOpen);
    EXPECT_TRUE(opened.localFiles().isEmpty());
}

TEST_F(ContextMenuTest, TheFullScreenRowSwitchesToWindowedAndTheMenuGoes) {
    openGameMenu();
    click(*row(10), {20, 10}, {20, 10});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(program->fullscreenActive());
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_EQ(row(10), nullptr);
    EXPECT_FALSE(program->face.image(ImageId::btn_game_menu_background).visible);
}

TEST_F(ContextMenuTest, WhileTheKeyDialogIsOpenNoKeyReachesTheMainWindow) {
    menu().gameMenuItems[6]->trigger();
    ASSERT_FALSE(mainWindow->isEnabled());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(mainWindow, &escape);
    EXPECT_FALSE(program->desktop.terminationRequested());
}

TEST_F(ContextMenuTest, PuttingASideWindowAwayGivesTheKeyboardBackToTheMainWindow) {
    mainWindow->show();
    key(Qt::Key_F4);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), manual);
    manual->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), mainWindow);

    menu().gameMenuItems[6]->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), keys);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mainWindow->isEnabled());
    EXPECT_EQ(QApplication::activeWindow(), mainWindow);
}

TEST_F(ContextMenuTest, CtrlMMutesAndUnmutesAndNeverReachesTheGame) {
    handheld().setMode(ModeTime1);
    for (const bool muted : {true, false}) {
        key(Qt::Key_M, QEvent::KeyPress, Qt::ControlModifier);
        EXPECT_EQ(stored(setting::Muted.key), muted ? "1" : "0");
        EXPECT_EQ(program->sound.muted(), muted);
        EXPECT_EQ(muteItem()->isChecked(), muted);
    }
    // Ctrl with a game key still presses it, as before; only Ctrl+M is the program's.
    key(Qt::Key_3, QEvent::KeyPress, Qt::ControlModifier);
    EXPECT_TRUE(handheld().state().timeHeld);
    EXPECT_EQ(soundMenu().actions()[0]->text(), QString("Mute\tCtrl+M"));
}

// Mute, volume and size show their notice; the pause shows its own while the game is paused; Show
// notices switched off shows none.
TEST_F(ContextMenuTest, CommandsShowTheirNoticeUnlessNoticesAreSwitchedOff) {
    menu().beforeOpen();
    EXPECT_TRUE(menu().gameMenuItems[14]->isChecked());
    handheld().setMode(ModeGameA);
    key(Qt::Key_Pause);
    idle();
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), QString("Paused - press any button to go on"));
    key(Qt::Key_Pause);
    idle();
    EXPECT_FALSE(notice().isVisible());

    key(Qt::Key_M, QEvent::KeyPress, Qt::ControlModifier);
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), QString("Sound muted"));
    key(Qt::Key_M, QEvent::KeyPress, Qt::ControlModifier);
    EXPECT_EQ(notice().text(), QString("Sound on"));
    menu().soundMenu().volumeChosen(35);
    EXPECT_EQ(notice().text(), QString("Volume 35 %"));
    mainWindow->setZoom(150);
    EXPECT_EQ(notice().text(), QString("Size 150 %"));
    mainWindow->setZoom(kZoomFit);
    EXPECT_EQ(notice().text(), QString("Size Fit"));

    menu().gameMenuItems[14]->trigger();
    EXPECT_EQ(stored(setting::ShowNotices.key), "0");
    EXPECT_FALSE(menu().gameMenuItems[14]->isChecked());
    EXPECT_FALSE(notice().isVisible());
    key(Qt::Key_M, QEvent::KeyPress, Qt::ControlModifier);
    key(Qt::Key_Pause);
    idle();
    EXPECT_TRUE(handheld().paused());
    EXPECT_FALSE(notice().isVisible());
}

// Ctrl+Shift+S and the item save the window's picture, at its size, as a new PNG in the folder
// user-dirs.dirs names; the notice names the file.
TEST_F(ContextMenuTest, TheScreenshotGoesToThePicturesFolderAndItsNoticeNamesTheFile) {
    QTemporaryDir pictures;
    QFile dirs(test::settingsHome() + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"" + pictures.filePath("shots").toUtf8() + "\"\n");
    dirs.close();
    const auto files = [&pictures] {
        return QDir(pictures.filePath("shots")).entryList({"*.png"}, QDir::Files, QDir::Name);
    };
    key(Qt::Key_F12);
    ASSERT_FALSE(program->fullscreenActive());
    key(Qt::Key_S, QEvent::KeyPress, Qt::ControlModifier);
    EXPECT_TRUE(files().isEmpty()) << "Ctrl+S alone is no screenshot";
    key(Qt::Key_S, QEvent::KeyPress, Qt::ControlModifier | Qt::ShiftModifier);
    menu().gameMenuItems[16]->trigger();
    dirs.remove();
    const QStringList saved = files();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0].startsWith("Brelko ")) << saved[0].toStdString();
    EXPECT_EQ(QImage(pictures.filePath("shots/" + saved[0])).size(), mainWindow->size());
    EXPECT_TRUE(notice().isVisible());
    EXPECT_TRUE(notice().text() == "Screenshot saved: " + saved[0] ||
                notice().text() == "Screenshot saved: " + saved[1])
        << notice().text().toStdString();
}

// From the in-window menu's row, the picture shows the handheld where the menu's panel lay.
TEST_F(ContextMenuTest, AScreenshotFromTheGameMenuLeavesTheMenuOut) {
    QTemporaryDir pictures;
    QFile dirs(test::settingsHome() + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"" + pictures.path().toUtf8() + "\"\n");
    dirs.close();
    openGameMenu();
    ASSERT_EQ(row(17)->text(), QString("   Screenshot"));
    click(*row(17), {20, 10}, {20, 10});
    dirs.remove();
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    const QStringList saved = QDir(pictures.path()).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage picture(pictures.filePath(saved[0]));
    EXPECT_EQ(picture.size(), mainWindow->size());
    EXPECT_EQ(picture.pixel(100, 300), QColor(Qt::gray).rgb()) << "the body, undarkened";
}

TEST_F(ContextMenuTest, HighScoresShowsBothBestScoresAndFollowsThem) {
    program->settings.write(setting::HiScoreA, 12);
    program->settings.write(setting::HiScoreB, 34);
    handheld().startUp();
    highScoresItem()->trigger();
    HighScoresDialog& scores = *windows->highScores;
    ASSERT_TRUE(scores.isVisible());
    EXPECT_EQ(scores.windowTitle(), QString("High scores"));
    EXPECT_EQ(scores.gameAScore->text(), QString("12"));
    EXPECT_EQ(scores.gameBScore->text(), QString("34"));
    menu().resetHighScoresClicked();
    EXPECT_EQ(scores.gameAScore->text(), QString("0"));
    EXPECT_EQ(scores.gameBScore->text(), QString("0"));
    key(Qt::Key_Z, QEvent::KeyPress, Qt::ControlModifier);
    EXPECT_EQ(scores.gameAScore->text(), QString("12"));
    // Enter and Esc each put it away; neither reaches the handheld's window.
    for (const int qtKey : {Qt::Key_Return, Qt::Key_Escape}) {
        highScoresItem()->trigger();
        ASSERT_TRUE(scores.isVisible());
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&scores, &press);
        EXPECT_FALSE(scores.isVisible()) << qtKey;
    }
    EXPECT_FALSE(program->desktop.terminationRequested());
}

TEST_F(ContextMenuTest, TheVolumeItemsStoreTheirStepAndTheCheckFollowsTheSetting) {
    QMenu& volume = submenu("Volume");
    QStringList captions;
    for (QAction* action : volume.actions()) {
        captions << action->text();
    }
    EXPECT_EQ(captions, QStringList({"100 %", "70 %", "50 %", "35 %", "20 %", "10 %", "5 %", "2 %", "0 %"}));
    EXPECT_EQ(checked(volume), QStringList({"100 %"}));
    item(volume, "35 %")->trigger();
    EXPECT_EQ(stored(setting::Volume.key), "35");
    EXPECT_EQ(program->sound.volume(), 35);
    EXPECT_EQ(checked(volume), QStringList({"35 %"}));
    program->settings.write(setting::Volume, 2);
    EXPECT_EQ(checked(volume), QStringList({"2 %"}));
    muteItem()->trigger();
    EXPECT_EQ(stored(setting::Muted.key), "1");
    EXPECT_TRUE(muteItem()->isChecked());
}

TEST_F(ContextMenuTest, TheStoredVolumeMuteAndOutputAreShownAndPlayedFromTheStart) {
    const struct {
        const char* volume;
        const char* muted;
        const char* output;
        int shownVolume;
        bool shownMuted;
        QStringList shownOutput;
    } cases[] = {
        {"35", "1", "2", 35, true, {"(no sound)"}},
        {"eleven", "maybe", "2", 100, false, {"(no sound)"}},
        {"250", "0", "1", 100, false, {"ALSA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        windows.reset();
        program.reset();
        test::storeSetting(setting::Volume.key, c.volume);
        test::storeSetting(setting::Muted.key, c.muted);
        test::storeSetting(setting::SoundMode.key, c.output);
        start();
        EXPECT_EQ(checked(submenu("Volume")), QStringList({QString("%1 %").arg(c.shownVolume)}));
        EXPECT_EQ(muteItem()->isChecked(), c.shownMuted);
        EXPECT_EQ(checked(submenu("Output")), c.shownOutput);
        EXPECT_EQ(program->sound.volume(), c.shownVolume);
        EXPECT_EQ(program->sound.muted(), c.shownMuted);
    }
}

TEST_F(ContextMenuTest, TheOutputItemsReopenTheSoundAndStoreTheChoiceAsTheSplashDoes) {
    QMenu& output = submenu("Output");
    EXPECT_EQ(checked(output), QStringList({"(no sound)"}));
    EXPECT_FALSE(program->sound.enabled());
    item(output, "ALSA")->trigger();
    EXPECT_EQ(stored(setting::SoundMode.key), "1");
    EXPECT_EQ(checked(output), QStringList({"ALSA"}));
    EXPECT_TRUE(program->sound.opened());
    EXPECT_NE(program->sound.sample(SampleGameover), nullptr);
    item(output, "(no sound)")->trigger();
    EXPECT_EQ(stored(setting::SoundMode.key), "2");
    EXPECT_FALSE(program->sound.enabled());
    EXPECT_FALSE(program->sound.opened());
    EXPECT_EQ(program->sound.sample(SampleGameover), nullptr);
    EXPECT_FALSE(program->desktop.terminationRequested());
}

// The context menu as the user opens it, and closed again.
void openAndCloseMenu(ContextMenu& menu) {
    menu.popup({5, 5});
    menu.menu().hide();
}

TEST_F(ContextMenuTest, OpeningEitherMenuMidGamePausesItAndAButtonPressResumesIt) {
    handheld().startUp();
    handheld().setMode(ModeGameA);
    openAndCloseMenu(menu());
    EXPECT_TRUE(handheld().paused()) << "closing the menu does not resume";
    key(Qt::Key_P);
    EXPECT_FALSE(handheld().paused());
    key(Qt::Key_P, QEvent::KeyRelease);

    ASSERT_TRUE(program->fullscreenActive());
    openGameMenu();
    EXPECT_TRUE(handheld().paused());
    // The Pause row works in a game, unchecked: the game was running when the menu opened.
    EXPECT_EQ(row(20)->text(), QString("   Pause"));
    EXPECT_TRUE(row(20)->isEnabled());
}

TEST_F(ContextMenuTest, TheMenusNeverPauseTheClock) {
    handheld().setMode(ModeTime1);
    openAndCloseMenu(menu());
    EXPECT_FALSE(handheld().paused());
    EXPECT_FALSE(pauseItem()->isEnabled());
}

TEST_F(ContextMenuTest, ASideWindowTakingTheKeyboardPausesTheGame) {
    mainWindow->show();
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), mainWindow);
    handheld().setMode(ModeGameB);
    key(Qt::Key_F1);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), about);
    EXPECT_TRUE(handheld().paused());
}

TEST_F(ContextMenuTest, ThePauseKeyAndThePauseItemPauseAndResume) {
    program->settings.write(setting::PauseInBackground, false);
    EXPECT_FALSE(menu().gameMenuItems[13]->isChecked());
    handheld().setMode(ModeGameA);
    key(Qt::Key_Pause);
    EXPECT_TRUE(handheld().paused());
    key(Qt::Key_Pause);
    EXPECT_FALSE(handheld().paused());

    // With pausing in the background off, only the item pauses; opened again it shows the pause and
    // resumes.
    openAndCloseMenu(menu());
    EXPECT_FALSE(handheld().paused());
    pauseItem()->trigger();
    EXPECT_TRUE(handheld().paused());
    openAndCloseMenu(menu());
    EXPECT_TRUE(pauseItem()->isChecked());
    pauseItem()->trigger();
    EXPECT_FALSE(handheld().paused());

    // The item switches pausing in the background back on, and the setting keeps it.
    menu().gameMenuItems[13]->trigger();
    EXPECT_EQ(stored(setting::PauseInBackground.key), "1");
    openAndCloseMenu(menu());
    EXPECT_TRUE(handheld().paused());
}

// What the stored setting reads as: on when missing or garbled.
struct BackgroundCase {
    const char* stored; // null: no value stored
    bool pauses;
};

class PauseInBackgroundSettingTest : public ContextMenuTest,
                                     public testing::WithParamInterface<BackgroundCase> {};

TEST_P(PauseInBackgroundSettingTest, OpeningTheMenuMidGamePausesAsTheSettingSays) {
    windows.reset();
    program.reset();
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Orvantis", "Brelko50");
    if (GetParam().stored != nullptr) {
        stored.setValue(setting::PauseInBackground.key, GetParam().stored);
    } else {
        stored.remove(setting::PauseInBackground.key);
    }
    stored.sync();
    start();
    handheld().setMode(ModeGameA);
    openAndCloseMenu(menu());
    EXPECT_EQ(handheld().paused(), GetParam().pauses);
    EXPECT_EQ(menu().gameMenuItems[13]->isChecked(), GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(Stored, PauseInBackgroundSettingTest,
                         testing::Values(BackgroundCase{nullptr, true}, BackgroundCase{"1", true},
                                         BackgroundCase{"maybe", true}, BackgroundCase{"", true},
                                         BackgroundCase{"0", false}, BackgroundCase{"off", false}));

// Fit is offered in full screen only; each layout keeps the size chosen in it.
TEST_F(ContextMenuTest, TheSizeSubmenuOffersTheLayoutsSizesAndSetsThem) {
    SizeMenu& sizes = menu().sizeMenu();
    sizes.refresh();
    EXPECT_TRUE(sizes.sizeItem(kZoomFit)->isVisible());
    EXPECT_TRUE(sizes.sizeItem(kZoomFit)->isChecked());
    sizes.sizeItem(200)->trigger();
    EXPECT_EQ(stored(setting::FullscreenZoom.key), "200");
    EXPECT_EQ(mainWindow->canvas().placement().zoom, 2);
    EXPECT_EQ(mainWindow->geometry(), QRect(QPoint(0, 0), screen()));

    menu().fullscreenClicked();
    sizes.refresh();
    EXPECT_FALSE(sizes.sizeItem(kZoomFit)->isVisible());
    EXPECT_TRUE(sizes.sizeItem(100)->isChecked());
    sizes.sizeItem(150)->trigger();
    EXPECT_EQ(stored(setting::WindowZoom.key), "150");
    EXPECT_EQ(mainWindow->size(), QSize(90, 60));
    menu().fullscreenClicked();
    EXPECT_EQ(mainWindow->canvas().placement().zoom, 2);

    EXPECT_TRUE(sizes.rememberPlaceItem()->isChecked());
    sizes.rememberPlaceItem()->trigger();
    EXPECT_EQ(stored(setting::RememberPlace.key), "0");
}

// The open in-window menu shows the size between its - and + buttons; each steps it and leaves the menu
// open, greyed where the size goes no further that way.
TEST_F(ContextMenuTest, TheGameMenusSizeButtonsStepTheSizeAndKeepTheMenuOpen) {
    openGameMenu();
    EXPECT_EQ(menu().gameMenu().sizeLabel()->text(), "Fit");
    EXPECT_FALSE(menu().gameMenu().largerButton()->isEnabled()) << "Fit is the largest size here";
    struct Step {
        bool larger;
        int zoom;
        const char* shown;
    };
    for (const Step& step : {Step{false, 300, "300 %"}, Step{false, 200, "200 %"}, Step{false, 150, "150 %"},
                             Step{false, 100, "100 %"}, Step{true, 150, "150 %"}}) {
        GameMenu& gameMenu = menu().gameMenu();
        click(step.larger ? *gameMenu.largerButton() : *gameMenu.smallerButton(), {10, 10}, {10, 10});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(mainWindow->gameMenuOpen) << step.shown;
        EXPECT_EQ(mainWindow->zoomInUse(), step.zoom);
        EXPECT_EQ(stored(setting::FullscreenZoom.key), QString::number(step.zoom));
        EXPECT_EQ(gameMenu.sizeLabel()->text(), step.shown);
        EXPECT_EQ(gameMenu.smallerButton()->isEnabled(), step.zoom != 100) << step.shown;
        ASSERT_NE(row(1), nullptr) << step.shown;
        EXPECT_EQ(program->face.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 256, 704}));
    }
}

// The brightest pixel of a widget as drawn: a row's text on a black background.
int brightest(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            most = std::max(most, qGray(image.pixel(x, y)));
        }
    }
    return most;
}

TEST_F(ContextMenuTest, ThePauseRowIsGreyedWhileNoGameRunsAndWhiteInOne) {
    openGameMenu();
    ASSERT_FALSE(row(20)->isEnabled());
    const int greyed = brightest(*row(20));
    EXPECT_GT(greyed, 60) << "the greyed text still reads";
    EXPECT_LT(greyed, 160);
    EXPECT_GT(brightest(*row(1)), 240);
    click(*mainWindow, {10, 10}, {10, 10});
    handheld().setMode(ModeGameA);
    openGameMenu();
    EXPECT_TRUE(row(20)->isEnabled());
    EXPECT_GT(brightest(*row(20)), 240);
}

QStringList texts(const std::vector<GameMenuRow*>& rows) {
    QStringList shown;
    for (const GameMenuRow* row : rows) {
        shown << row->text();
    }
    return shown;
}

GameMenuRow* rowReading(const std::vector<GameMenuRow*>& rows, const QString& text) {
    for (GameMenuRow* row : rows) {
        if (row->text() == text) {
            return row;
        }
    }
    return nullptr;
}

// Sound opens beside its row in the window, Volume beside Sound's, and a volume row sets the volume and
// closes the menu; no pop-up of the desktop opens.
TEST_F(ContextMenuTest, TheSoundRowOpensItsSubmenuInTheWindowBesideItAndVolumeOneBesideThat) {
    openGameMenu();
    GameMenu& gameMenu = menu().gameMenu();
    click(*row(13), {20, 10}, {20, 10});
    EXPECT_TRUE(mainWindow->gameMenuOpen);
    EXPECT_FALSE(soundMenu().isVisible());
    ASSERT_EQ(gameMenu.submenuCount(), 1u);
    EXPECT_EQ(gameMenu.submenuPanel(0)->geometry(), QRect(256, 32 * 13, 256, 96));
    EXPECT_EQ(texts(gameMenu.submenuRows(0)), QStringList({"   Mute", "   Volume >", "   Output >"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gameMenu.submenuRows(0)[static_cast<std::size_t>(i)]->geometry(),
                  QRect(0, 32 * i, 256, 32));
    }

    click(*gameMenu.submenuRows(0)[1], {20, 10}, {20, 10});
    ASSERT_EQ(gameMenu.submenuCount(), 2u);
    // Level with the Volume row, unless that passes the window's bottom.
    EXPECT_EQ(gameMenu.submenuPanel(1)->geometry(),
              QRect(512, std::min(32 * 14, screen().height() - 9 * 32), 256, 9 * 32));
    EXPECT_EQ(gameMenu.submenuRows(1)[0]->text(), QString("   100 % [V]"));
    click(*rowReading(gameMenu.submenuRows(1), "   35 %"), {20, 10}, {20, 10});
    EXPECT_EQ(stored(setting::Volume.key), "35");
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_EQ(gameMenu.submenuCount(), 0u);

    // A second click on the row that opened a submenu closes it, the menu staying open.
    openGameMenu();
    click(*row(13), {20, 10}, {20, 10});
    click(*gameMenu.submenuRows(0)[1], {20, 10}, {20, 10});
    click(*row(13), {20, 10}, {20, 10});
    EXPECT_EQ(gameMenu.submenuCount(), 0u);
    EXPECT_TRUE(mainWindow->gameMenuOpen);
}

// The Size row offers the sizes of the layout with the one in use checked, the steps and the place.
TEST_F(ContextMenuTest, TheSizeRowOpensTheSizesInTheWindowAndOneSetsTheSize) {
    openGameMenu();
    GameMenu& gameMenu = menu().gameMenu();
    EXPECT_EQ(row(11)->text(), QString("   Size >"));
    click(*row(11), {20, 10}, {20, 10});
    ASSERT_EQ(gameMenu.submenuCount(), 1u);
    EXPECT_EQ(
        texts(gameMenu.submenuRows(0)),
        QStringList({"   100 %", "   150 %", "   200 %", "   300 %", "   Fit the screen [V]", "", "   Larger",
                     "   Smaller", "   Default size", "", "   Start where last left [V]"}));
    click(*gameMenu.submenuRows(0)[1], {20, 10}, {20, 10});
    EXPECT_EQ(stored(setting::FullscreenZoom.key), "150");
    EXPECT_EQ(mainWindow->canvas().placement().zoom, 1.5);
    EXPECT_FALSE(mainWindow->gameMenuOpen);
}

// Right or Enter opens the focused row's submenu with its first row under focus; Up and Down then move
// in the submenu; Left or Esc close the innermost submenu, the row that opened it keeping the focus, and
// then the menu; Enter runs a submenu's row.
TEST_F(ContextMenuTest, KeysOpenMoveInAndCloseTheGameMenusSubmenus) {
    GameMenu& gameMenu = menu().gameMenu();
    const auto focused = [](const std::vector<GameMenuRow*>& rows) {
        QList<int> at;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->autoFillBackground()) {
                at << static_cast<int>(i);
            }
        }
        return at;
    };
    const auto press = [this](int qtKey) {
        key(qtKey);
        key(qtKey, QEvent::KeyRelease);
    };
    press(Qt::Key_Menu);
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Up);
    }
    ASSERT_EQ(focused(gameMenu.rows()), QList<int>{12}) << "Sound";
    press(Qt::Key_Right);
    ASSERT_EQ(gameMenu.submenuCount(), 1u);
    EXPECT_EQ(focused(gameMenu.submenuRows(0)), QList<int>{0}) << "Mute";
    EXPECT_EQ(focused(gameMenu.rows()), QList<int>{12});
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(gameMenu.submenuCount(), 2u) << "Enter on Volume opens it";
    EXPECT_EQ(focused(gameMenu.submenuRows(1)), QList<int>{0});
    press(Qt::Key_Left);
    EXPECT_EQ(gameMenu.submenuCount(), 1u);
    EXPECT_EQ(focused(gameMenu.submenuRows(0)), QList<int>{1}) << "Volume";
    press(Qt::Key_Escape);
    EXPECT_EQ(gameMenu.submenuCount(), 0u);
    EXPECT_TRUE(mainWindow->gameMenuOpen);
    EXPECT_EQ(focused(gameMenu.rows()), QList<int>{12});
    EXPECT_FALSE(program->desktop.terminationRequested());

    press(Qt::Key_Return);
    ASSERT_EQ(gameMenu.submenuCount(), 1u);
    press(Qt::Key_Return);
    EXPECT_TRUE(program->sound.muted());
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    press(Qt::Key_Menu);
    press(Qt::Key_Left);
    EXPECT_FALSE(mainWindow->gameMenuOpen);
    EXPECT_FALSE(program->desktop.terminationRequested());
}

} // namespace
} // namespace brelko
