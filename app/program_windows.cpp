#include "app/program_windows.h"

#include "app/main_window.h"
#include "dialogs/about.h"
#include "dialogs/keys.h"
#include "dialogs/manual.h"
#include "dialogs/splash.h"

namespace brelko {

// Each side window gets the services it uses and the main window's link; the main window learns of
// them once they all exist.
ProgramWindows::ProgramWindows(Program& program)
    : form1(std::make_unique<TForm1>(program)), about(std::make_unique<TAboutForm>(program.desktop, *form1)),
      keys(std::make_unique<TKeysForm>(program.handheld, *form1)),
      manual(std::make_unique<TManualForm>(program.paths, program.pictures, *form1)),
      splash(std::make_unique<TSplashForm>(program.settings, program.sound, program.handheld, program.desktop,
                                           *form1)) {
    form1->attach({about.get(), keys.get(), manual.get(), splash.get()});
    // The splash dialog stands alone on the screen; the key settings dialog blocks the handheld.
    OwnedWindows& owned = form1->ownedWindows();
    owned.own(*about, Ownership::Side);
    owned.own(*keys, Ownership::Blocking);
    owned.own(*manual, Ownership::Side);
    owned.own(*splash, Ownership::StandsAlone);
}

ProgramWindows::~ProgramWindows() = default;

} // namespace brelko
