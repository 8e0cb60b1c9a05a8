#include "desktop/shell/virtual_keys.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
};

class VirtualKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTable, GivesTheDesktopCode) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(virtualKeyFor(c.qtKey, c.modifiers), c.virtualKey) << c.what;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTable,
    testing::Values(
        KeyCase{"A", Qt::Key_A, kNone, 65}, KeyCase{"Q", Qt::Key_Q, kNone, 81},
        KeyCase{"Z", Qt::Key_Z, kNone, 90}, KeyCase{"L with Ctrl", Qt::Key_L, Qt::ControlModifier, 76},
        KeyCase{"P with Shift", Qt::Key_P, Qt::ShiftModifier, 80}, KeyCase{"main 0", Qt::Key_0, kNone, 48},
        KeyCase{"main 1", Qt::Key_1, kNone, 49}, KeyCase{"main 9", Qt::Key_9, kNone, 57},
        KeyCase{"keypad 0", Qt::Key_0, kKeypad, 96}, KeyCase{"keypad 1", Qt::Key_1, kKeypad, 97},
        KeyCase{"keypad 9", Qt::Key_9, kKeypad, 105},
        KeyCase{"Shift 1 arrives as !", Qt::Key_Exclam, Qt::ShiftModifier, 49},
        KeyCase{"Shift 0 arrives as )", Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        KeyCase{"Shift 3 arrives as #", Qt::Key_NumberSign, Qt::ShiftModifier, 51},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        KeyCase{"Ctrl", Qt::Key_Control, Qt::ControlModifier, 17},
        KeyCase{"Alt", Qt::Key_Alt, Qt::AltModifier, 18}, KeyCase{"AltGr", Qt::Key_AltGr, kNone, 18},
        KeyCase{"Space", Qt::Key_Space, kNone, 32}, KeyCase{"Return", Qt::Key_Return, kNone, 13},
        KeyCase{"keypad Enter", Qt::Key_Enter, kKeypad, 13}, KeyCase{"Escape", Qt::Key_Escape, kNone, 27},
        KeyCase{"Pause", Qt::Key_Pause, kNone, 19}, KeyCase{"Left", Qt::Key_Left, kNone, 37},
        KeyCase{"Up", Qt::Key_Up, kNone, 38}, KeyCase{"Right", Qt::Key_Right, kNone, 39},
        KeyCase{"Down", Qt::Key_Down, kNone, 40}, KeyCase{"keypad Left", Qt::Key_Left, kKeypad, 37},
        KeyCase{"F1", Qt::Key_F1, kNone, 112}, KeyCase{"F4", Qt::Key_F4, kNone, 115},
        KeyCase{"F12", Qt::Key_F12, kNone, 123}, KeyCase{"F13 has no code", Qt::Key_F13, kNone, 0},
        KeyCase{"Tab has no code", Qt::Key_Tab, kNone, 0},
        KeyCase{"a comma has no code", Qt::Key_Comma, kNone, 0}));

} // namespace
} // namespace brelko
