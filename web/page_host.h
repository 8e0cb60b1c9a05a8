#pragma once

#include "display/face.h"
#include "display/skin_loader.h"
#include "game/controller_input.h"
#include "game/handheld.h"
#include "host/controller_presses.h"
#include "host/notice_board.h"
#include "platform/local_time.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "web/local_storage_store.h"
#include "web/page_desktop.h"
#include "web/page_manual.h"
#include "web/page_picture.h"
#include "web/page_sound_library.h"
#include "web/page_timer.h"
#include "web/page_window.h"

#include <string>

namespace brelko {

// The sound choices of the page's splash: the browser's output or none.
enum class PageSound : int { On = 0, Off = 2, Unchosen = -1 };

// The handheld in the page and what hosts it there: the browser's services, the face, its window on
// the page's canvas, and what the page's windows and menus do to the handheld. The page's script
// drives it through the functions web/main.cpp exports.
class PageHost {
public:
    // The skin's files lie in dataFolder, which is the current directory.
    explicit PageHost(std::string dataFolder);

    // The main window's creation: the skin laid out windowed, the handheld started up, every segment lit.
    void start();
    // The splash's stored choices, and whether it skips itself.
    PageSound storedSound();
    bool splashAtStart();
    bool splashSkips();
    // The splash's Play: the sound opened as chosen, the choices stored, every segment lit. False when
    // the sound could not be opened, which ends the run.
    bool play(PageSound sound, bool splashAtStart);

    // The sound menu: the output switched while running (stored as the splash stores it), the volume
    // in percent and the mute, each stored.
    void switchSound(PageSound sound);
    PageSound sound() const;
    void setVolume(int volume);
    void setMuted(bool muted);
    int volume() const { return sound_.volume(); }
    bool muted() const { return sound_.muted(); }

    // A running game pauses while the page is in the background (a menu or a side window open, the
    // keyboard with another program) when the stored choice says so.
    void pauseInBackground();

    // The full-screen command: the choice stored, the skin laid out anew for it (also when the screen
    // the page is full on has turned). The stored choice, which the splash's Play follows.
    void setFullscreen(bool on);
    bool fullscreenChosen();
    // The skin laid out anew as it stands, for the density the page's screen needs now.
    void loadSkin();

    // The manual viewer's pages at a density, once they are fetched; again when the density changes.
    void loadManual(int density);
    const PageManual& manual() const { return manual_; }

    // A press or release on the face at a point in the window's pixels; a release goes to the button
    // that was pressed. The result is what the point holds: a button (0..6), the menu symbol (7) or
    // nothing (-1).
    int pointAt(int x, int y) const;
    void buttonDown(int button);
    void buttonUp(int button);
    // A key's press and release, in desktop virtual-key codes.
    void keyDown(int virtualKey);
    void keyUp(int virtualKey);

    // The short notices the page draws over its canvas below the LCD; the page's script is told of each
    // change.
    NoticeBoard& notices() { return notices_; }

    PageTimerFactory& timers() { return timers_; }
    PageWindow& window() { return window_; }
    Handheld& handheld() { return handheld_; }
    Settings& settings() { return settings_; }
    ControllerInput& controllers() { return controllers_; }
    const Face& face() const { return face_; }
    const SkinPaths& paths() const { return paths_; }

private:
    static SoundChoice choiceOf(PageSound sound);

    PageDesktop desktop_;
    PageTimerFactory timers_;
    LocalStorageStore textStore_;
    Settings settings_{textStore_};
    PageSoundLibrary soundLibrary_;
    SoundOutput sound_{soundLibrary_, settings_, desktop_, timers_};
    SeededRandom random_;
    SystemLocalTime localTime_;
    PagePictureLoader pictures_;
    Face face_;
    PageWindow window_{face_, timers_};
    Handheld handheld_{face_, timers_, settings_, sound_, random_, localTime_};
    ControllerInput controllers_;
    ControllerPresses controllerPresses_{handheld_};
    PageManual manual_;
    NoticeBoard notices_{settings_, timers_};
    SkinPaths paths_;
    bool fullscreen_ = false;
};

} // namespace brelko
