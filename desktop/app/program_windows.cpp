#include "desktop/app/program_windows.h"

#include "desktop/app/main_window.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/high_scores.h"
#include "desktop/dialogs/keys.h"
#include "desktop/dialogs/manual.h"
#include "desktop/dialogs/splash.h"

namespace brelko {

// Each side window gets the services it uses and the main window's link; the main window learns of
// them once they all exist.
ProgramWindows::ProgramWindows(Program& program)
    : mainWindow(std::make_unique<MainWindow>(program)),
      about(std::make_unique<AboutDialog>(program.desktop, *mainWindow)),
      keys(std::make_unique<KeySettingsDialog>(program.handheld, *mainWindow)),
      manual(std::make_unique<ManualWindow>(program.paths, program.pictures, *mainWindow)),
      splash(std::make_unique<SplashDialog>(program.settings, program.sound, program.handheld,
                                            program.desktop, *mainWindow)),
      highScores(std::make_unique<HighScoresDialog>(program.handheld, program.settings, *mainWindow)) {
    mainWindow->attach({about.get(), keys.get(), manual.get(), splash.get(), highScores.get()});
    // The splash dialog stands alone on the screen; the key settings dialog blocks the handheld.
    OwnedWindows& owned = mainWindow->ownedWindows();
    owned.own(*about, Ownership::Side);
    owned.own(*keys, Ownership::Blocking);
    owned.own(*manual, Ownership::Side);
    owned.own(*splash, Ownership::StandsAlone);
    owned.own(*highScores, Ownership::Side);
}

ProgramWindows::~ProgramWindows() = default;

} // namespace brelko
