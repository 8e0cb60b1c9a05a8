#include "game/key_bindings.h"

#include "platform/virtual_key_codes.h"

namespace brelko {

namespace {

constexpr int kFirstLetterIndex = 11;
constexpr int kAltIndex = 37;
constexpr int kCtrlIndex = 38;
constexpr int kShiftIndex = 39;
constexpr int kSpaceIndex = 40;

std::string quoted(char c) {
    return std::string{'\'', c, '\''};
}

} // namespace

KeyNameList composeKeyNames() {
    KeyNameList names;
    for (int index = 1; index < kFirstLetterIndex; ++index) {
        names[index] = quoted(static_cast<char>('0' + index - 1));
    }
    for (int index = kFirstLetterIndex; index < kAltIndex; ++index) {
        names[index] = quoted(static_cast<char>('A' + index - kFirstLetterIndex));
    }
    names[kAltIndex] = "'alt' key";
    names[kCtrlIndex] = "'ctrl' key";
    names[kShiftIndex] = "'shift' key";
    names[kSpaceIndex] = "'spacebar'";
    return names;
}

void AssignWord(KeyBindingTable& table, int n) {
    if (n < 1 || n >= static_cast<int>(table.size())) {
        return;
    }
    KeyBinding& binding = table[n];
    const std::int32_t index = binding.NameIndex;
    if (index >= 1 && index < kFirstLetterIndex) {
        binding.VirtualKey = static_cast<std::uint16_t>(vk::Digit0 + index - 1);
    } else if (index >= kFirstLetterIndex && index < kAltIndex) {
        binding.VirtualKey = static_cast<std::uint16_t>(vk::LetterA + index - kFirstLetterIndex);
    } else if (index == kAltIndex) {
        binding.VirtualKey = vk::Alt;
    } else if (index == kCtrlIndex) {
        binding.VirtualKey = vk::Ctrl;
    } else if (index == kShiftIndex) {
        binding.VirtualKey = vk::Shift;
    } else if (index == kSpaceIndex) {
        binding.VirtualKey = vk::Space;
    }
}

// The inverse of AssignWord, so both always agree on which code a name stands for.
std::int32_t nameIndexOfKey(int virtualKey) {
    KeyBindingTable table{};
    for (std::int32_t index = 1; index <= kSpaceIndex; ++index) {
        table[1] = {index, 0};
        AssignWord(table, 1);
        if (virtualKey != 0 && table[1].VirtualKey == virtualKey) {
            return index;
        }
    }
    return 0;
}

} // namespace brelko
