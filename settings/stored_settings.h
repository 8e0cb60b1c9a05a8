#pragma once

#include <array>
#include <cstdint>

namespace brelko {

// One stored setting: its name in the settings file and the value a missing or unreadable text reads as.
template <typename T> struct Setting {
    const char* key;
    T fallback;
};

// Every per-user setting the program stores. Nothing else names a stored value.
namespace setting {

// The main window is laid out full screen.
inline constexpr Setting<bool> FullscreenMode{"FullscreenMode", true};
// The splash dialog is shown at start-up.
inline constexpr Setting<bool> SplashScreen{"SplashScreen", true};
// The chosen sound output: its stored value in sound/sound_choice.h (its position in the splash dialog's
// list), -1 for none chosen.
inline constexpr Setting<std::int32_t> SoundMode{"SoundMode", -1};
// The sound's volume in percent (0 to 100) and whether it is muted.
inline constexpr Setting<std::int32_t> Volume{"SoundVolume", 100};
inline constexpr Setting<bool> Muted{"SoundMuted", false};
// The high scores of Game A and Game B.
inline constexpr Setting<std::int32_t> HiScoreA{"HiScore1", 0};
inline constexpr Setting<std::int32_t> HiScoreB{"HiScore2", 0};
// The seven key bindings in button order (Game A, Game B, Time, NW, NE, SW, SE): each a 1-based index
// into the key names, by default the keys 1, 2, 3, Q, P, A and L.
inline constexpr std::array<Setting<std::int32_t>, 7> KeyBinding{{
    {"Key1", 2},
    {"Key2", 3},
    {"Key3", 4},
    {"Key4", 27},
    {"Key5", 26},
    {"Key6", 11},
    {"Key7", 22},
}};

} // namespace setting

} // namespace brelko
