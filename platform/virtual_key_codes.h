#pragma once

namespace brelko::vk {

// The desktop virtual-key codes the program knows by name. Letters run from A to Z, the main
// keyboard's digits from 0 to 9, the keypad's digits from Numpad0 and the function keys from F1 on.
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Ctrl = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Digit0 = 48;
constexpr int Digit1 = 49;
constexpr int LetterA = 65;
constexpr int Numpad0 = 96;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F12 = 123;

} // namespace brelko::vk
