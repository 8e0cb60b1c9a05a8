#pragma once

#include "desktop/sdl/joystick_devices.h"
#include "game/controller_input.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <SDL_gamecontroller.h>
#include <map>

namespace brelko {

struct SdlLibrary;

// Game controllers through SDL's game-controller subsystem and its mapping database, fed into a
// ControllerInput. SDL gives no descriptor to wait on, so its events are polled, but only while a
// controller is attached; with none, a new one is noticed through the kernel's device folder, which
// costs nothing while nothing changes there. SDL itself is loaded only once the folder holds a
// joystick, so a run without one never maps it for the controllers.
class SdlControllers : public QObject {
    Q_OBJECT

public:
    // deviceFolder: where the system's input devices come and go; isJoystick tells a joystick's node
    // from the others'.
    explicit SdlControllers(ControllerInput& input, QString deviceFolder = QStringLiteral("/dev/input"),
                            JoystickCheck isJoystick = isJoystickDevice);
    ~SdlControllers() override;

    // Loads SDL, opens its controller subsystem and the controllers already attached; false when SDL
    // cannot be loaded or started.
    bool start();
    // Watches the device folder and starts as start() does once a joystick is in it: at once when one
    // is there already, else when one comes.
    void watch();
    // Takes SDL's pending events: controllers coming and going, their buttons and sticks.
    void poll();

    int attached() const { return static_cast<int>(open_.size()); }
    bool polling() const { return pollTimer_.isActive(); }
    // SDL's controller subsystem runs.
    bool running() const { return sdl_ != nullptr; }

private:
    void watchDeviceFolder();
    void deviceFolderChanged();
    void settle();
    // Starts SDL when a joystick has come, else takes SDL's events.
    void look();
    void open(int deviceIndex);
    void close(int instance);

    ControllerInput& input_;
    QString deviceFolderPath_;
    JoystickCheck isJoystick_;
    const SdlLibrary* sdl_ = nullptr;         // SDL's calls, once its controller subsystem runs
    std::map<int, SDL_GameController*> open_; // by SDL's instance id
    QTimer pollTimer_;
    QTimer settleTimer_;
    int settlePolls_ = 0;
    QFileSystemWatcher deviceFolder_;
};

} // namespace brelko
