#include "app/program.h"
#include "app/unit1.h"
#include "app/x11_key_repeat.h"
#include "dialogs/about.h"
#include "dialogs/keys.h"
#include "dialogs/manual.h"
#include "dialogs/splash.h"
#include "sound/fpu_control.h"

#include <QApplication>
#include <memory>

using namespace brelko;

// Creates the five windows in order, each finishing its creation before the next exists, then runs the
// event loop. A run that asked to end during creation (no Config.ini, no sound samples) ends here
// without the device ever showing.
int main(int argc, char** argv) {
    // Every position and size is in screen pixels: the skin's layout is not scaled for the screen's
    // text size. A user's own choice in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    requestDetectableAutoRepeat();
    FpuControlGuard fpuControl;
    Program program;
    program.SplashPending = true;

    std::unique_ptr<TForm1> form1(new TForm1(program));
    std::unique_ptr<TAboutForm> aboutForm(new TAboutForm(program));
    program.aboutForm = aboutForm.get();
    std::unique_ptr<TKeysForm> keysForm(new TKeysForm(program));
    program.keysForm = keysForm.get();
    std::unique_ptr<TManualForm> manualForm(new TManualForm(program));
    program.manualForm = manualForm.get();
    std::unique_ptr<TSplashForm> splashForm(new TSplashForm(program));
    program.splashForm = splashForm.get();

    if (program.desktop.terminationRequested()) {
        return 0;
    }
    form1->show();
    // The parked window lies off the screen, where no window manager activates it by itself; its first
    // activation shows the splash dialog.
    form1->raise();
    form1->activateWindow();
    return app.exec();
}
