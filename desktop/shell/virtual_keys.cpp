#include "desktop/shell/virtual_keys.h"

#include "platform/virtual_key_codes.h"

#include <array>

namespace brelko {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

constexpr std::array<KeyCode, 13> kNamedKeys{{
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Ctrl},
    {Qt::Key_Alt, vk::Alt},
    {Qt::Key_AltGr, vk::Alt},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
}};

// With Shift held the main-keyboard digits arrive as the symbols printed above them (US layout); the
// key is still the digit, since the modifier state is ignored.
constexpr std::array<int, 10> kShiftedDigits{
    Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft,
};

int digitOf(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return qtKey - Qt::Key_0;
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (kShiftedDigits[digit] == qtKey) {
            return digit;
        }
    }
    return -1;
}

} // namespace

int virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return vk::LetterA + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return vk::F1 + (qtKey - Qt::Key_F1);
    }
    if (const int digit = digitOf(qtKey); digit >= 0) {
        return (modifiers & Qt::KeypadModifier ? vk::Numpad0 : vk::Digit0) + digit;
    }
    for (const KeyCode& key : kNamedKeys) {
        if (key.qtKey == qtKey) {
            return key.virtualKey;
        }
    }
    return 0;
}

} // namespace brelko
