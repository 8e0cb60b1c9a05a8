#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace brelko {

// What a write of a setting does with the value other runs of the program stored in the shared file.
enum class Kept {
    Latest,  // the value this run changed last is stored
    Highest, // a value is stored only when it is higher than the one stored; a lower one gives way to it
};

// One stored setting: its name in the settings file, the value a missing or unreadable text reads as,
// what a write keeps, and the values it can hold: a stored value outside them reads as the fallback too.
template <typename T> struct Setting {
    const char* key = nullptr;
    T fallback{};
    Kept kept = Kept::Latest;
    T lowest = std::numeric_limits<T>::min();
    T highest = std::numeric_limits<T>::max();
};

// A family of stored settings, one for each name that follows the key after an underscore.
template <typename T> struct SettingFamily {
    const char* key;
    T fallback;
};

// Every per-user setting the program stores. Nothing else names a stored value.
namespace setting {

// The main window is laid out full screen.
inline constexpr Setting<bool> FullscreenMode{"FullscreenMode", true};
// The splash dialog is shown at start-up.
inline constexpr Setting<bool> SplashScreen{"SplashScreen", true};
// A running game pauses while a menu or a side window is open or another program has the keyboard.
inline constexpr Setting<bool> PauseInBackground{"PauseInBackground", true};
// Short notices confirm commands over the window (host/notice_board.h).
inline constexpr Setting<bool> ShowNotices{"ShowNotices", true};
// A game in progress when the program ends is kept and offered at the next start.
inline constexpr Setting<bool> ResumeGames{"ResumeGames", true};
// The chosen sound output: its stored value in sound/sound_choice.h (its position in the splash dialog's
// list), -1 for none chosen.
inline constexpr Setting<std::int32_t> SoundMode{"SoundMode", -1};
// The sound's volume in percent (0 to 100) and whether it is muted.
inline constexpr Setting<std::int32_t> Volume{"SoundVolume", 100};
inline constexpr Setting<bool> Muted{"SoundMuted", false};
// The handheld's size in a window, in percent of the skin's size: 100, 150, 200 or 300.
inline constexpr Setting<std::int32_t> WindowZoom{"Zoom", 100};
// Its size in full screen: one of the window's sizes, or 0 for the largest that fits the screen.
inline constexpr Setting<std::int32_t> FullscreenZoom{"FullscreenZoom", 0};
// How the handheld is enlarged: 0 smoothly, 1 with sharp pixels, each skin pixel a block of the largest
// whole number of screen pixels that fits the size.
inline constexpr std::int32_t kScaleSmooth = 0;
inline constexpr std::int32_t kScaleSharp = 1;
inline constexpr Setting<std::int32_t> ScaleFilter{"ScaleFilter", kScaleSmooth, Kept::Latest, kScaleSmooth,
                                                   kScaleSharp};
// The LCD's look, all off by default: its unlit segments drawn at none (0), faint (1) or visible (2)
// strength, a shadow under each lit segment, and segments fading on and off instead of at once.
inline constexpr Setting<std::int32_t> LcdUnlitSegments{"LcdUnlitSegments", 0, Kept::Latest, 0, 2};
inline constexpr Setting<bool> LcdShadow{"LcdSegmentShadow", false};
inline constexpr Setting<bool> LcdResponse{"LcdSegmentResponse", false};
// The window starts where it was last left.
inline constexpr Setting<bool> RememberPlace{"RememberPlace", true};
// Where the window was last left, for each layout of the screens: the left and top edges on the
// desktop, the member's name naming the layout. The fallback marks a place not stored.
inline constexpr SettingFamily<std::int32_t> PlaceLeft{"PlaceLeft", std::numeric_limits<std::int32_t>::min()};
inline constexpr SettingFamily<std::int32_t> PlaceTop{"PlaceTop", std::numeric_limits<std::int32_t>::min()};
// The high scores of Game A and Game B, never below 0; of two runs sharing the file, the higher score
// stays.
inline constexpr Setting<std::int32_t> HiScoreA{"HiScore1", 0, Kept::Highest, 0};
inline constexpr Setting<std::int32_t> HiScoreB{"HiScore2", 0, Kept::Highest, 0};
// The seven key bindings in button order (Game A, Game B, Time, NW, NE, SW, SE): each a 1-based index
// into the 40 key names, by default the keys 1, 2, 3, Q, P, A and L.
inline constexpr std::int32_t kKeyNameCount = 40;
inline constexpr std::array<Setting<std::int32_t>, 7> KeyBinding{{
    {"Key1", 2, Kept::Latest, 1, kKeyNameCount},
    {"Key2", 3, Kept::Latest, 1, kKeyNameCount},
    {"Key3", 4, Kept::Latest, 1, kKeyNameCount},
    {"Key4", 27, Kept::Latest, 1, kKeyNameCount},
    {"Key5", 26, Kept::Latest, 1, kKeyNameCount},
    {"Key6", 11, Kept::Latest, 1, kKeyNameCount},
    {"Key7", 22, Kept::Latest, 1, kKeyNameCount},
}};

} // namespace setting

} // namespace brelko
