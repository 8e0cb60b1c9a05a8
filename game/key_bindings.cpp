#include "game/key_bindings.h"

#include "platform/shown_text.h"
#include "platform/virtual_key_codes.h"

#include <limits>

namespace brelko {

namespace {

constexpr int kFirstLetterIndex = 10;
constexpr int kAltIndex = 36;
constexpr int kCtrlIndex = 37;
constexpr int kShiftIndex = 38;
constexpr int kSpaceIndex = 39;

std::string quoted(char c) {
    return std::string{'\'', c, '\''};
}

// The virtual-key code of a name index; 0 for an index that names no key.
int virtualKeyOf(std::int32_t index) {
    if (index >= 0 && index < kFirstLetterIndex) {
        return vk::Digit0 + index;
    }
    if (index >= kFirstLetterIndex && index < kAltIndex) {
        return vk::LetterA + index - kFirstLetterIndex;
    }
    switch (index) {
    case kAltIndex:
        return vk::Alt;
    case kCtrlIndex:
        return vk::Ctrl;
    case kShiftIndex:
        return vk::Shift;
    case kSpaceIndex:
        return vk::Space;
    default:
        return 0;
    }
}

} // namespace

KeyNameList composeKeyNames() {
    KeyNameList names;
    for (int index = 0; index < kFirstLetterIndex; ++index) {
        names[index] = quoted(static_cast<char>('0' + index));
    }
    for (int index = kFirstLetterIndex; index < kAltIndex; ++index) {
        names[index] = quoted(static_cast<char>('A' + index - kFirstLetterIndex));
    }
    names[kAltIndex] = shownText("'alt' key");
    names[kCtrlIndex] = shownText("'ctrl' key");
    names[kShiftIndex] = shownText("'shift' key");
    names[kSpaceIndex] = shownText("'spacebar'");
    return names;
}

std::int32_t nameIndexOfStored(std::int32_t stored) {
    return stored - 1;
}

// An index from a window may be anything: the largest stays itself rather than overflow.
std::int32_t storedOfNameIndex(std::int32_t nameIndex) {
    return nameIndex == std::numeric_limits<std::int32_t>::max() ? nameIndex : nameIndex + 1;
}

void assignVirtualKey(KeyBindingTable& table, int n) {
    if (n < 0 || n >= static_cast<int>(table.size())) {
        return;
    }
    KeyBinding& binding = table[n];
    if (const int key = virtualKeyOf(binding.nameIndex); key != 0) {
        binding.virtualKey = static_cast<std::uint16_t>(key);
    }
}

std::int32_t nameIndexOfKey(int virtualKey) {
    for (std::int32_t index = 0; index < kKeyCount; ++index) {
        if (virtualKey != 0 && virtualKeyOf(index) == virtualKey) {
            return index;
        }
    }
    return -1;
}

} // namespace brelko
