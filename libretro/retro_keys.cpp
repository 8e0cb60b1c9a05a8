#include "libretro/retro_keys.h"

#include "libretro/libretro_api.h"
#include "platform/virtual_key_codes.h"

namespace brelko {

namespace {

std::array<RetroKey, kRetroKeyCount> makeKeys() {
    std::array<RetroKey, kRetroKeyCount> keys{};
    std::size_t n = 0;
    for (unsigned d = 0; d < 10; ++d) {
        keys[n++] = {{RETROK_0 + d, 0}, vk::Digit0 + static_cast<int>(d)};
    }
    for (unsigned l = 0; l < 26; ++l) {
        keys[n++] = {{RETROK_a + l, 0}, vk::LetterA + static_cast<int>(l)};
    }
    keys[n++] = {{RETROK_LALT, RETROK_RALT}, vk::Alt};
    keys[n++] = {{RETROK_LCTRL, RETROK_RCTRL}, vk::Ctrl};
    keys[n++] = {{RETROK_LSHIFT, RETROK_RSHIFT}, vk::Shift};
    keys[n++] = {{RETROK_SPACE, 0}, vk::Space};
    keys[n++] = {{RETROK_LEFT, 0}, vk::Left};
    keys[n++] = {{RETROK_UP, 0}, vk::Up};
    keys[n++] = {{RETROK_RIGHT, 0}, vk::Right};
    keys[n++] = {{RETROK_DOWN, 0}, vk::Down};
    return keys;
}

} // namespace

const std::array<RetroKey, kRetroKeyCount>& retroKeys() {
    static const std::array<RetroKey, kRetroKeyCount> keys = makeKeys();
    return keys;
}

} // namespace brelko
