#include "desktop/sdl/joystick_devices.h"

#include <array>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace brelko {

namespace {

constexpr std::size_t kLongBits = sizeof(unsigned long) * CHAR_BIT;

// One of the kernel's capability bit sets, as EVIOCGBIT gives it.
template <std::size_t Bits> class Capabilities {
public:
    // The bits of `type` (0 for the event types themselves); none when the device does not answer.
    Capabilities(int fd, int type) {
        if (::ioctl(fd, EVIOCGBIT(type, sizeof words_), words_.data()) < 0) {
            words_.fill(0);
        }
    }
    bool has(unsigned bit) const {
        return bit < Bits && (words_[bit / kLongBits] >> (bit % kLongBits) & 1) != 0;
    }
    bool anyIn(unsigned first, unsigned last) const {
        for (unsigned bit = first; bit <= last; ++bit) {
            if (has(bit)) {
                return true;
            }
        }
        return false;
    }

private:
    std::array<unsigned long, (Bits + kLongBits - 1) / kLongBits> words_{};
};

} // namespace

bool isJoystickDevice(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const Capabilities<EV_MAX + 1> types(fd, 0);
    const Capabilities<KEY_MAX + 1> keys(fd, EV_KEY);
    const Capabilities<ABS_MAX + 1> axes(fd, EV_ABS);
    ::close(fd);
    // Joystick and game-pad buttons (BTN_TRIGGER to BTN_THUMBR) and the extra ones of large pads; a
    // mouse's, a touchpad's or a keyboard's keys lie elsewhere.
    const bool buttons =
        keys.anyIn(BTN_JOYSTICK, BTN_THUMBR) || keys.anyIn(BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40);
    const bool sticks = (axes.has(ABS_X) && axes.has(ABS_Y)) || (axes.has(ABS_HAT0X) && axes.has(ABS_HAT0Y));
    return types.has(EV_KEY) && types.has(EV_ABS) && buttons && sticks;
}

bool joystickPresent(const std::string& folder, const JoystickCheck& isJoystick) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("event") && isJoystick(entry->path().string())) {
            return true;
        }
    }
    return false;
}

} // namespace brelko
