#include "shell/virtual_keys.h"

#include <array>

namespace brelko {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

constexpr std::array<KeyCode, 12> kNamedKeys{{
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Space, 32},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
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
        return 65 + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    if (const int digit = digitOf(qtKey); digit >= 0) {
        return (modifiers & Qt::KeypadModifier ? 96 : 48) + digit;
    }
    for (const KeyCode& key : kNamedKeys) {
        if (key.qtKey == qtKey) {
            return key.virtualKey;
        }
    }
    return 0;
}

} // namespace brelko
