#pragma once

#include "desktop/app/program.h"
#include "settings/stored_settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/settings_home.h"
#include "tests/support/test_skin.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace brelko::test {

// The size of the screen the windows are laid out on.
inline QSize screen() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// A suite of widget tests over a small skin of its own: a throw-away settings home and a folder with the
// suite's skin, made once per suite. Every test starts from empty stored settings inside the skin folder.
class SkinTest : public testing::Test {
protected:
    // Called first by the suite's SetUpTestSuite: the settings home must be in place before the
    // QApplication is made.
    static void makeSkin(const TestSkin& skin) {
        settingsHome();
        application();
        skinDir = new QTemporaryDir;
        skin.writeTo(skinDir->path());
    }

    static void TearDownTestSuite() { delete skinDir; }

    static QString configPath() { return skinDir->path() + "/Config.ini"; }

    void SetUp() override {
        clearStoredSettings();
        previousDir = QDir::currentPath();
        QDir::setCurrent(skinDir->path());
    }

    void TearDown() override { QDir::setCurrent(previousDir); }

    // A returning user's choices: a stored sound driver and the splash switched off, so the device comes
    // up at once.
    static void storeSplashSkipped() {
        storeSetting(setting::SoundMode.key, "2");
        storeSetting(setting::SplashScreen.key, "0");
    }

    // A fresh run over the suite's skin that comes up windowed or full screen. The stored layout choice
    // is read while the main window is made, so it is written first, as a run before would have.
    static std::unique_ptr<Program> programStartingIn(bool windowed) {
        auto program = std::make_unique<Program>();
        program->paths.configPath = configPath().toStdString();
        program->textStore.open();
        program->settings.write(setting::FullscreenMode, !windowed);
        program->textStore.close();
        return program;
    }

    static inline QTemporaryDir* skinDir = nullptr;
    QString previousDir;
};

} // namespace brelko::test
