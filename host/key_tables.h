#pragma once

#include "display/face.h"
#include "game/key_bindings.h"

#include <array>
#include <string>
#include <string_view>

namespace brelko {

// One row of the key settings dialog, in the dialog's pixels: the button's caption, its label's place
// (the label of a direction is aligned right, towards its list) and the place of the list of keys.
struct KeyDialogRow {
    const char* caption = "";
    Rect label;
    bool alignedRight = false;
    Rect list;
};

// The rows in binding order: Game A, Game B, Time down the left; the four directions down the right.
extern const std::array<KeyDialogRow, 7> kKeyDialogRows;

// The entries of each row's list, in key-name order: entry i stands for key name i.
std::array<std::string, kKeyCount> keyListEntries();

// A virtual-key code a front end's script knows by name.
struct NamedKey {
    const char* name = "";
    int code = 0;
};
extern const std::array<NamedKey, 16> kNamedKeys;

// The virtual-key code of a key by its place on the keyboard, as the web's keyboard events name it
// ("KeyA", "Digit1", "Numpad1", "F5", "ShiftLeft", "ArrowUp"): letters, both rows of digits, F1 to F12,
// Shift, Ctrl, Alt, Space, Enter, Esc, Pause and the arrows; 0 for any other key.
int virtualKeyOfKeyCode(std::string_view code);

} // namespace brelko
