#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brelko {

// The 40 choosable keys, 1-based: "'0'".."'9'", "'A'".."'Z'", "'alt' key", "'ctrl' key", "'shift' key",
// "'spacebar'". Index 0 is unused.
using KeyNameList = std::array<std::string, 41>;
KeyNameList composeKeyNames();

struct KeyBinding {
    std::int32_t NameIndex = 0;
    std::uint16_t VirtualKey = 0;
};

// Entry 1..7 in button order; entry 0 is unused.
using KeyBindingTable = std::array<KeyBinding, 8>;

// Sets the virtual-key code of KeyBindings[n] from its NameIndex; an index outside 1..40 leaves it.
void AssignWord(KeyBindingTable& table, int n);

// The 1-based name index of the choosable key with this virtual-key code; 0 for a key that cannot be
// chosen.
std::int32_t nameIndexOfKey(int virtualKey);

} // namespace brelko
