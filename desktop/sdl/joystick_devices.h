#pragma once

#include <functional>
#include <string>

namespace brelko {

// True when the input device node at `path` is a joystick or a game pad, as the kernel's input ioctls
// describe it: absolute axes and buttons of a joystick or game pad. A node that cannot be opened (no
// permission yet) is none, since nothing else in the program could read it either.
bool isJoystickDevice(const std::string& path);

using JoystickCheck = std::function<bool(const std::string& path)>;

// True when one of the event device nodes (event0, event1, ...) in the folder is a joystick.
bool joystickPresent(const std::string& folder, const JoystickCheck& isJoystick);

} // namespace brelko
