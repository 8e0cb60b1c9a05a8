#include "app/program_windows.h"

#include "app/main_window.h"
#include "dialogs/about.h"
#include "dialogs/keys.h"
#include "dialogs/manual.h"
#include "dialogs/splash.h"

namespace brelko {

ProgramWindows::ProgramWindows(Program& program)
    : form1(std::make_unique<TForm1>(program)), about(std::make_unique<TAboutForm>(program)),
      keys(std::make_unique<TKeysForm>(program)), manual(std::make_unique<TManualForm>(program)),
      splash(std::make_unique<TSplashForm>(program)) {
    // The splash dialog stands alone on the screen; the key settings dialog blocks the handheld.
    OwnedWindows& owned = form1->ownedWindows();
    owned.own(*about, Ownership::Side);
    owned.own(*keys, Ownership::Blocking);
    owned.own(*manual, Ownership::Side);
    owned.own(*splash, Ownership::StandsAlone);
}

ProgramWindows::~ProgramWindows() = default;

} // namespace brelko
