#pragma once

#include "app/program.h"
#include "settings/stored_settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/settings_home.h"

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

// A picture of one colour, with an optional inner rectangle of another, saved as a file.
inline void savePicture(const QString& path, QSize size, QColor fill, QRect inner = {},
                        QColor innerColor = {}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            image.setPixelColor(x, y, innerColor);
        }
    }
    ASSERT_TRUE(image.save(path));
}

// The size of the screen the windows are laid out on.
inline QSize screen() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// A suite of widget tests over a small skin of its own: a throw-away settings home and a folder with the
// suite's Config.ini and an empty Skin folder for its pictures, made once per suite. Every test starts
// from empty stored settings inside the skin folder.
class SkinTest : public testing::Test {
protected:
    // Called first by the suite's SetUpTestSuite: the settings home must be in place before the
    // QApplication is made.
    static void makeSkin(const char* config) {
        settingsHome();
        application();
        skinDir = new QTemporaryDir;
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(config);
        file.close();
        ASSERT_TRUE(QDir(skinDir->path()).mkdir("Skin"));
    }

    static void TearDownTestSuite() { delete skinDir; }

    static QString configPath() { return skinDir->path() + "/Config.ini"; }
    static QString skinPicture(const char* name) { return skinDir->path() + "/Skin/" + name; }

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
