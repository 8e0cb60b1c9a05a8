#include "game/key_bindings.h"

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
        names[index] = quoted(static_cast<char>(47 + index));
    }
    for (int index = kFirstLetterIndex; index < kAltIndex; ++index) {
        names[index] = quoted(static_cast<char>(54 + index));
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
        binding.VirtualKey = static_cast<std::uint16_t>(index + 47);
    } else if (index >= kFirstLetterIndex && index < kAltIndex) {
        binding.VirtualKey = static_cast<std::uint16_t>(index + 54);
    } else if (index == kAltIndex) {
        binding.VirtualKey = 18;
    } else if (index == kCtrlIndex) {
        binding.VirtualKey = 17;
    } else if (index == kShiftIndex) {
        binding.VirtualKey = 16;
    } else if (index == kSpaceIndex) {
        binding.VirtualKey = 32;
    }
}

} // namespace brelko
