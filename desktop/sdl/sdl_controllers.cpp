#include "desktop/sdl/sdl_controllers.h"

#include "desktop/sdl/sdl_library.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <utility>

namespace brelko {

namespace {

// While a controller is attached: one look per 10 ms.
constexpr int kPollMs = 10;
// After a change in the device folder, the system may take a while (permissions, SDL's own rescan
// every 3 s when it has no device notifications) before SDL can open the new controller.
constexpr int kSettleMs = 100;
constexpr int kSettlePolls = 36;

std::optional<PadButton> padButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::North;
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::West;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    default:
        return std::nullopt;
    }
}

std::optional<PadStick> padStick(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTY:
        return PadStick::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return PadStick::RightY;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlControllers::SdlControllers(ControllerInput& input, QString deviceFolder, JoystickCheck isJoystick)
    : input_(input), deviceFolderPath_(std::move(deviceFolder)), isJoystick_(std::move(isJoystick)) {
    pollTimer_.setTimerType(Qt::PreciseTimer);
    pollTimer_.setInterval(kPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &SdlControllers::poll);
    settleTimer_.setInterval(kSettleMs);
    connect(&settleTimer_, &QTimer::timeout, this, &SdlControllers::settle);
    connect(&deviceFolder_, &QFileSystemWatcher::directoryChanged, this,
            &SdlControllers::deviceFolderChanged);
}

SdlControllers::~SdlControllers() {
    if (sdl_ == nullptr) {
        return;
    }
    for (const auto& [instance, controller] : open_) {
        sdl_->GameControllerClose(controller);
    }
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlControllers::start() {
    if (sdl_ != nullptr) {
        return true;
    }
    // Without SDL there are no controllers; the keyboard and the mouse work as ever.
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr) {
        return false;
    }
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return false;
    }
    sdl_ = sdl;
    watchDeviceFolder();
    poll();
    return true;
}

void SdlControllers::watch() {
    watchDeviceFolder();
    look();
}

void SdlControllers::watchDeviceFolder() {
    if (deviceFolder_.directories().isEmpty() && QDir(deviceFolderPath_).exists()) {
        deviceFolder_.addPath(deviceFolderPath_);
    }
}

void SdlControllers::look() {
    if (sdl_ == nullptr && joystickPresent(QFile::encodeName(deviceFolderPath_).toStdString(), isJoystick_)) {
        start();
    } else {
        poll();
    }
}

void SdlControllers::poll() {
    if (sdl_ == nullptr) {
        return;
    }
    SDL_Event event;
    while (sdl_->PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padButton(event.cbutton.button);
                button && open_.contains(event.cbutton.which)) {
                input_.buttonChanged(event.cbutton.which, *button, event.cbutton.state == SDL_PRESSED);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto stick = padStick(event.caxis.axis); stick && open_.contains(event.caxis.which)) {
                input_.stickMoved(event.caxis.which, *stick, event.caxis.value);
            }
            break;
        default:
            break;
        }
    }
    if (open_.empty()) {
        pollTimer_.stop();
    } else if (!pollTimer_.isActive()) {
        pollTimer_.start();
    }
}

void SdlControllers::deviceFolderChanged() {
    settlePolls_ = kSettlePolls;
    look();
    settleTimer_.start();
}

void SdlControllers::settle() {
    look();
    if (--settlePolls_ <= 0) {
        settleTimer_.stop();
    }
}

void SdlControllers::open(int deviceIndex) {
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const int instance = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
    if (!open_.emplace(instance, controller).second) {
        // Already open (announced twice): SDL counts the second open, so it is given back.
        sdl_->GameControllerClose(controller);
    }
}

void SdlControllers::close(int instance) {
    const auto it = open_.find(instance);
    if (it == open_.end()) {
        return;
    }
    sdl_->GameControllerClose(it->second);
    open_.erase(it);
    input_.removed(instance);
}

} // namespace brelko
