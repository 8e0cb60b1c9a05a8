#pragma once

#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/app/program_windows.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/high_scores.h"
#include "desktop/dialogs/keys.h"
#include "desktop/dialogs/manual.h"
#include "desktop/dialogs/splash.h"
#include "tests/support/settings_home.h"
#include "tests/support/url_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace brelko::test {

// One run of the program's start-up at a time: the five windows in their order of creation, over a
// settings file and a folder of its own (a skin of one grey background picture, a manual of eight
// one-coloured pages and six short sound samples), with SDL on its dummy driver.
class DialogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The colour of manual page n.
    static QColor pageColour(int n);

    // Creates the five windows as the program entry does; the splash may skip itself in its creation.
    Program& start();
    // Ends the current run: the windows and then the program go, as at the end of the event loop.
    void finish();

    Program& program() { return *program_; }
    SplashDialog& splash() { return *windows_->splash; }
    KeySettingsDialog& keys() { return *windows_->keys; }
    ManualWindow& manual() { return *windows_->manual; }
    AboutDialog& about() { return *windows_->about; }
    HighScoresDialog& highScores() { return *windows_->highScores; }
    MainWindow& mainWindow() { return *windows_->mainWindow; }

    // How many of the LCD's items, miss marks and hero pictures are lit.
    int litSegments();
    int segmentCount();

    // A key as the keyboard delivers it to a widget: press and release.
    static void pressKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                         bool autoRepeat = false);
    static void releaseKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                           bool autoRepeat = false);
    static void typeKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens the drop-down list and types a key where the keyboard sends it while the list is open.
    static void typeKeyInOpenList(QComboBox& list, int qtKey);

    static void mouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons);
    static void click(QWidget& target, QPoint pos = {2, 2});

    // Makes a shown window the active one, as the window manager would.
    static void activate(QWidget& window);
    static QSize screenSize();

    friend class DialogEnvironment;
    // The skin with its background, the manual's eight pages and the six samples.
    static void layOutRunFolder();

    static QTemporaryDir* runDir;
    // Every address the desktop is asked to open, in place of the desktop's default programs.
    UrlRecorder opened{"https", "mailto"};

private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<ProgramWindows> windows_;
    QString previousDir_;
};

} // namespace brelko::test
