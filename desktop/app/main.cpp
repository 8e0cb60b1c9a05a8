#include "desktop/app/command_line.h"
#include "desktop/app/data_folder_entry.h"
#include "desktop/app/desktop_identity.h"
#include "desktop/app/display_opening.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/app/program_translation.h"
#include "desktop/app/program_windows.h"
#include "desktop/app/session_end.h"
#include "desktop/app/settings_notices.h"
#include "desktop/app/x11_key_repeat.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/window_system.h"
#include "display/skin_loader.h"
#include "platform/data_folder.h"

#include <QApplication>
#include <optional>

using namespace brelko;

// Without a display the run ends with one line and status 1. Creates the five windows in order, each
// finishing its creation before the next exists, then runs the event loop. A run that asked to end during
// creation (no Config.ini, no sound samples) ends here without the device ever showing.
int main(int argc, char** argv) {
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitNow) {
        return commandLine.exitCode;
    }
    preferXWayland();
    std::optional<DisplayOpening> opening(std::in_place);
    QApplication app(argc, argv);
    opening.reset();
    const ProgramTranslation translation(dataFolderFor(executableFolder()));
    takeDesktopIdentity();
    requestDetectableAutoRepeat();
    const std::optional<DataFolders> folders = enterDataFolder(commandLine.skinFolder);
    if (!folders) {
        // A mistyped --skin: nothing of this run is loaded or stored.
        QtDesktop().showError(kConfigMissingMessage);
        return 1;
    }
    Program program(folders->data, folders->own);
    program.sound.holdOpening();
    endCleanlyAtSessionEnd(program.textStore);
    SettingsNotices settingsNotices(program.textStore);

    ProgramWindows windows(program);
    settingsNotices.showOver(windows.mainWindow.get());

    if (program.desktop.terminationRequested()) {
        return 0;
    }
    windows.mainWindow->show();
    // The parked window lies off the screen, where no window manager activates it by itself; its first
    // activation shows the splash dialog.
    windows.mainWindow->raise();
    windows.mainWindow->activateWindow();
    // The sound (SDL, the mixer, the device and the samples), the icon, looking for controllers (SDL only
    // once a joystick is there) and writing the picture cache take a few milliseconds each: done once the
    // handheld's first frame is out. A sound that cannot open shows its box then.
    windows.mainWindow->afterFirstFrame = [&program] {
        program.sound.endHold();
        showProgramIcon();
        program.controllers.watch();
        program.pictures.store();
    };
    const int status = app.exec();
    // However the run ended (its own commands, the window closed, a signal), a game in progress is kept.
    program.leftGame.programEnds();
    return status;
}
