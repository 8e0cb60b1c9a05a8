#pragma once

#include <SDL.h>
#include <array>
#include <string>

namespace brelko::test {

// A game controller made inside SDL, without hardware. Its raw buttons and axes lie in another order than
// SDL's standard ones and a mapping of its own ties them together, so whatever it presses reaches a
// program only through SDL's controller mapping. SDL's joystick subsystem must be running.
class VirtualPad {
public:
    VirtualPad() {
        // SDL tells whether a new joystick is a controller as it comes, so the mapping must be known
        // before. A first pad, plugged in and out, gives the GUID every such pad shares; the mapping is
        // given anew each time, as SDL forgets it when its controller subsystem closes.
        static const std::string guid = [] {
            const int index = attach();
            const std::string text = index < 0 ? std::string() : guidText(SDL_JoystickGetDeviceGUID(index));
            SDL_JoystickDetachVirtual(index);
            return text;
        }();
        if (!guid.empty() && SDL_GameControllerAddMapping(mapping(guid).c_str()) >= 0) {
            joystick_ = SDL_JoystickOpen(attach());
        }
    }

    ~VirtualPad() { detach(); }

    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }

    void button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, rawButton(button), down ? 1 : 0);
    }

    void axis(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, rawAxis(axis), static_cast<Sint16>(value));
    }

    // Unplugs it.
    void detach() {
        if (joystick_ == nullptr) {
            return;
        }
        const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    static int attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Brelko test pad";
        return SDL_JoystickAttachVirtualEx(&desc);
    }

    // The raw button of each standard one: the order reversed.
    static int rawButton(SDL_GameControllerButton button) { return SDL_CONTROLLER_BUTTON_MAX - 1 - button; }
    static int rawAxis(SDL_GameControllerAxis axis) { return SDL_CONTROLLER_AXIS_MAX - 1 - axis; }

    // SDL 2.26 matches a mapping for a GUID with a checksum only through a "crc:" field; without the
    // checksum the mapping is the device's plainly.
    static std::string guidText(SDL_JoystickGUID guid) {
        guid.data[2] = 0;
        guid.data[3] = 0;
        std::array<char, 33> text{};
        SDL_JoystickGetGUIDString(guid, text.data(), static_cast<int>(text.size()));
        return text.data();
    }

    static std::string mapping(const std::string& guid) {
        std::string result = guid + ",Brelko test pad,";
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            const auto button = static_cast<SDL_GameControllerButton>(b);
            result += std::string(SDL_GameControllerGetStringForButton(button)) + ":b" +
                      std::to_string(rawButton(button)) + ",";
        }
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
            const auto axis = static_cast<SDL_GameControllerAxis>(a);
            result += std::string(SDL_GameControllerGetStringForAxis(axis)) + ":a" +
                      std::to_string(rawAxis(axis)) + ",";
        }
        return result;
    }

    SDL_Joystick* joystick_ = nullptr;
};

} // namespace brelko::test
