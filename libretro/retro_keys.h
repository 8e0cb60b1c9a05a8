#pragma once

#include <array>

namespace brelko {

// A key of the handheld on a libretro front end's keyboard: the front end's key codes for it (a second
// one for the other Shift, Ctrl or Alt, else 0) and its desktop virtual-key code.
struct RetroKey {
    std::array<unsigned, 2> codes;
    int virtualKey;
};

// The keys a binding can name (the digits, the letters, Alt, Ctrl, Shift, Space) and the four arrows.
inline constexpr std::size_t kRetroKeyCount = 10 + 26 + 4 + 4;
const std::array<RetroKey, kRetroKeyCount>& retroKeys();

} // namespace brelko
