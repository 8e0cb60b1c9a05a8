#include "game/game_mode.h"
#include "game/key_bindings.h"
#include "host/key_tables.h"
#include "platform/virtual_key_codes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

TEST(KeyTables, AKeyCodeGivesItsVirtualKeyAndAnyOtherNone) {
    struct Case {
        const char* code;
        int key;
    };
    const std::vector<Case> cases = {
        {"KeyA", 'A'},
        {"KeyZ", 'Z'},
        {"Digit0", '0'},
        {"Digit9", '9'},
        {"Numpad0", vk::Numpad0},
        {"Numpad9", vk::Numpad0 + 9},
        {"F1", vk::F1},
        {"F12", vk::F12},
        {"ShiftLeft", vk::Shift},
        {"ShiftRight", vk::Shift},
        {"ControlRight", vk::Ctrl},
        {"AltLeft", vk::Alt},
        {"Space", vk::Space},
        {"Enter", vk::Enter},
        {"NumpadEnter", vk::Enter},
        {"Escape", vk::Escape},
        {"Pause", vk::Pause},
        {"ArrowLeft", vk::Left},
        {"ArrowUp", vk::Up},
        {"ArrowRight", vk::Right},
        {"ArrowDown", vk::Down},
        // Nothing the handheld knows: out of range, malformed, or another key.
        {"F0", 0},
        {"F13", 0},
        {"F01", 0},
        {"F1x", 0},
        {"Key", 0},
        {"KeyAA", 0},
        {"Keya", 0},
        {"Digit10", 0},
        {"Digit", 0},
        {"Digit-1", 0},
        {"Numpad10", 0},
        {"NumpadAdd", 0},
        {"Tab", 0},
        {"MetaLeft", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyOfKeyCode(c.code), c.key) << c.code;
    }
}

TEST(KeyTables, EachListEntryStandsForTheKeyOfItsNameIndex) {
    const auto entries = keyListEntries();
    const KeyNameList names = composeKeyNames();
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ("'" + entries[i] + "'", names[i]) << i;
    }
    EXPECT_EQ((std::vector<std::string>(entries.begin() + 36, entries.end())),
              (std::vector<std::string>{"<ALT>", "<CTRL>", "<SHIFT>", "<SPACEBAR>"}));
    EXPECT_EQ(names[36], "'alt' key");
    EXPECT_EQ(names[39], "'spacebar'");
}

TEST(KeyTables, TheDialogsRowsRunInButtonOrderAndTheNamedKeysAreTheCodesOfTheirNames) {
    EXPECT_STREQ(kKeyDialogRows[static_cast<int>(LogicalButton::GameA)].caption, "Game A");
    EXPECT_STREQ(kKeyDialogRows[static_cast<int>(LogicalButton::Time)].caption, "Time");
    EXPECT_STREQ(kKeyDialogRows[static_cast<int>(LogicalButton::SE)].caption, "SE (lower-right)");
    for (const KeyDialogRow& row : kKeyDialogRows) {
        // A direction's label lies right of the left column's lists, aligned towards its own list.
        EXPECT_EQ(row.alignedRight, row.list.left > row.label.left) << row.caption;
    }
    for (const NamedKey& key : kNamedKeys) {
        const std::string name = key.name;
        const std::string code = name == "Left" || name == "Up" || name == "Right" || name == "Down"
                                     ? "Arrow" + name
                                 : name == "Ctrl"                   ? "ControlLeft"
                                 : name == "Shift" || name == "Alt" ? name + "Left"
                                                                    : name;
        EXPECT_EQ(virtualKeyOfKeyCode(code), key.code) << name;
    }
}

} // namespace
} // namespace brelko
