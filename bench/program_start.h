// The real program started in a bench as its entry starts it: a returning user's settings in a
// throw-away home, the run folder as the working folder, and the five windows with the main one shown.
#pragma once

#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/app/program_windows.h"
#include "desktop/qt/qsettings_text_store.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace brelko::bench {

// Before the QApplication: picks Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise, writes
// the settings (windowed, no sound, no splash) into settingsHome and moves into the run folder.
// Returns false, having said why on stderr under the bench's name, when the program cannot start.
inline bool prepareProgramStart(const char* benchName, const QTemporaryDir& settingsHome) {
    // Without the skin the program would stop at its modal error box.
    if (!QFile::exists(QStringLiteral(BRELKO_DEFAULT_RUN_DIR "/Config.ini"))) {
        std::fprintf(stderr, "%s: no Config.ini in %s; build the brelko_skin target first\n", benchName,
                     BRELKO_DEFAULT_RUN_DIR);
        return false;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    setenv("XDG_CONFIG_HOME", settingsHome.path().toUtf8().constData(), 1);
    QSettingsTextStore store;
    store.open();
    if (!QFileInfo(QString::fromStdString(store.fileName())).isWritable()) {
        std::fprintf(stderr, "%s: cannot write the settings in %s\n", benchName,
                     qPrintable(settingsHome.path()));
        return false;
    }
    Settings settings{store};
    settings.write(setting::SoundMode, 2);
    settings.write(setting::SplashScreen, false);
    settings.write(setting::FullscreenMode, false);
    store.close();
    QDir::setCurrent(BRELKO_DEFAULT_RUN_DIR);
    return true;
}

// The five windows created as the program entry creates them, the main one shown; the stored settings
// make the splash skip itself, so its play action centres the main window and lights every segment.
// The caller lets the event loop run before it measures.
struct StartedProgram {
    Program program;
    std::unique_ptr<ProgramWindows> windows;

    StartedProgram() {
        program.paths.configPath = std::string(BRELKO_DEFAULT_RUN_DIR) + "/Config.ini";
        windows = std::make_unique<ProgramWindows>(program);
        windows->mainWindow->show();
    }
};

} // namespace brelko::bench
