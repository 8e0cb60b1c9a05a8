#pragma once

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
// costs nothing while nothing changes there.
class SdlControllers : public QObject {
    Q_OBJECT

public:
    // deviceFolder: where the system's input devices come and go.
    explicit SdlControllers(ControllerInput& input, QString deviceFolder = QStringLiteral("/dev/input"));
    ~SdlControllers() override;

    // Loads SDL, opens its controller subsystem and the controllers already attached; false when SDL
    // cannot be loaded or started.
    bool start();
    // Takes SDL's pending events: controllers coming and going, their buttons and sticks.
    void poll();

    int attached() const { return static_cast<int>(open_.size()); }
    bool polling() const { return pollTimer_.isActive(); }

private:
    void deviceFolderChanged();
    void settle();
    void open(int deviceIndex);
    void close(int instance);

    ControllerInput& input_;
    QString deviceFolderPath_;
    const SdlLibrary* sdl_ = nullptr;         // SDL's calls, once its controller subsystem runs
    std::map<int, SDL_GameController*> open_; // by SDL's instance id
    QTimer pollTimer_;
    QTimer settleTimer_;
    int settlePolls_ = 0;
    QFileSystemWatcher deviceFolder_;
};

} // namespace brelko
