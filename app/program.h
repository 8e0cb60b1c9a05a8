#pragma once

#include "display/face.h"
#include "display/qt/qt_picture_loader.h"
#include "display/skin_loader.h"
#include "game/controller_input.h"
#include "game/handheld.h"
#include "game/sdl/sdl_controllers.h"
#include "platform/local_time.h"
#include "platform/qt/qsettings_text_store.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_timer.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sound/sdl/sdl_sound_library.h"
#include "sound/sound_output.h"

#include <filesystem>

namespace brelko {

class ContextMenu;
class TForm1;
class TAboutForm;
class TKeysForm;
class TManualForm;
class TSplashForm;

// Everything one run of the program owns: the desktop services, the handheld and its face, the program
// state shared by the windows, and the five windows, which exist from start-up to the end.
struct Program {
    // A run whose skin, sounds and texts lie in that data folder.
    explicit Program(const std::filesystem::path& dataFolder);
    // A run on the data folder of the executable.
    Program();

    QtDesktop desktop;
    QtTimerFactory timers;
    QSettingsTextStore textStore;
    Settings settings{textStore};
    SdlSoundLibrary soundLibrary;
    SoundOutput sound{soundLibrary, settings, desktop};
    SeededRandom random;
    SystemLocalTime localTime;
    QtPictureLoader pictures;
    Face face;
    Handheld handheld{face, timers, settings, sound, random, localTime};
    SkinPaths paths;
    // Game controllers; started by the program entry, so tests that do not ask for them never open SDL's
    // controller subsystem.
    ControllerInput controllerInput;
    SdlControllers controllers{controllerInput};

    // The splash dialog is still to be shown on the main window's first activation.
    bool SplashPending = true;
    // The main window is laid out full screen.
    bool FullscreenActive = true;

    TForm1* form1 = nullptr;
    ContextMenu* contextMenu = nullptr;
    TAboutForm* aboutForm = nullptr;
    TKeysForm* keysForm = nullptr;
    TManualForm* manualForm = nullptr;
    TSplashForm* splashForm = nullptr;
};

} // namespace brelko
