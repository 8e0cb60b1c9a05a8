#pragma once

namespace brelko::vk {

// The desktop virtual-key codes the program's windows act on by name.
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F12 = 123;

} // namespace brelko::vk
