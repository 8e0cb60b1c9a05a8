#pragma once

#include "desktop/app/left_game_file.h"
#include "desktop/drawing/cached_picture_loader.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/qt/qsettings_text_store.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/qt_timer.h"
#include "desktop/sdl/sdl_controllers.h"
#include "desktop/sdl/sdl_sound_library.h"
#include "display/face.h"
#include "display/skin_loader.h"
#include "game/controller_input.h"
#include "game/handheld.h"
#include "host/high_score_undo.h"
#include "host/left_game.h"
#include "platform/local_time.h"
#include "platform/program_identity.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sound/sound_output.h"

#include <filesystem>

namespace brelko {

// Everything one run of the program owns but its windows: the desktop services, the handheld and its
// face, and the program state the main window and its menus share. The windows are ProgramWindows'.
struct Program {
    // A run whose skin, sounds and texts lie in that data folder; a sample missing there is taken from
    // the program's own data folder.
    Program(const std::filesystem::path& dataFolder, const std::filesystem::path& ownDataFolder);
    // A run on the data folder of the executable.
    Program();

    QtDesktop desktop;
    QtTimerFactory timers;
    QSettingsTextStore textStore;
    Settings settings{textStore};
    SdlSoundLibrary soundLibrary;
    SoundOutput sound{soundLibrary, settings, desktop, timers};
    SeededRandom random;
    SystemLocalTime localTime;
    QtPictureLoader decoder;
    // The skin's pictures, from the cache file of an earlier start where it has them.
    CachedPictureLoader pictures{decoder, decoder.budget(), pictureCacheFile(), kVersion};
    Face face;
    Handheld handheld{face, timers, settings, sound, random, localTime};
    // Reset Hiscores and its way back.
    HighScoreUndo highScoreUndo{handheld, timers};
    // The game in progress when the program ends, kept beside the settings and offered at the next start.
    LeftGameFile leftGameFile;
    LeftGame leftGame{handheld, settings, leftGameFile, secondsNow, tellOnStandardError};
    SkinPaths paths;
    // Game controllers; watched for by the program entry, so tests that do not ask for them never open
    // SDL's controller subsystem.
    ControllerInput controllerInput;
    SdlControllers controllers{controllerInput};

    // The main window is laid out full screen: the stored layout as read once the settings are open, then
    // following every write of it.
    bool fullscreenActive() const { return fullscreenActive_; }
    void readFullscreenMode();

private:
    static std::int64_t secondsNow();
    static void tellOnStandardError(const std::string& line);

    bool fullscreenActive_ = true;
    Settings::Subscription fullscreenFollows_ =
        settings.onChange<bool>(setting::FullscreenMode, [this](bool on) { fullscreenActive_ = on; });
};

} // namespace brelko
