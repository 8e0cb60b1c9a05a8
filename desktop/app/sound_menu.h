#pragma once

#include "settings/settings.h"
#include "sound/sound_choice.h"

#include <QMenu>
#include <QObject>

class QAction;

namespace brelko {

struct Program;

// The Sound submenu of the context menu and the in-window game menu: mute (Ctrl+M), the volume steps
// and the sound output. Its check marks follow their settings, whichever window writes them.
class SoundMenu : public QObject {
    Q_OBJECT

public:
    SoundMenu(Program& program, QWidget* parent);

    // Marks what the settings hold, once they can be read.
    void showSettings();

    QMenu& menu() { return menu_; }

    void muteClicked();
    void volumeChosen(std::int32_t volume);
    // Stores the output as the splash dialog does and reopens the sound with it.
    void outputChosen(SoundChoice output);

private:
    void showVolume(std::int32_t volume);
    void showOutput(std::int32_t stored);

    Program& program_;
    QMenu menu_;
    QMenu volumeMenu_;
    QMenu outputMenu_;
    QAction* muteItem_ = nullptr;
    Settings::Subscription mutedFollows_;
    Settings::Subscription volumeFollows_;
    Settings::Subscription outputFollows_;
};

} // namespace brelko
