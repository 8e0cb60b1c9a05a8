#pragma once

#include "settings/stored_settings.h"

#include <array>
#include <cstdint>
#include <string>

namespace brelko {

// The 40 choosable keys, as the buttons' hints name them: "'0'".."'9'", "'A'".."'Z'", "'alt' key",
// "'ctrl' key", "'shift' key", "'spacebar'". A key's name index is its place in this list.
inline constexpr int kKeyCount = setting::kKeyNameCount;
using KeyNameList = std::array<std::string, kKeyCount>;
KeyNameList composeKeyNames();

// The settings file numbers the keys from 1 ("Key4=27" binds the NW button to name index 26); its reads
// hold a binding to 1..40 (settings/stored_settings.h).
std::int32_t nameIndexOfStored(std::int32_t stored);
std::int32_t storedOfNameIndex(std::int32_t nameIndex);

// A button's key: its name index, and its virtual-key code (0 for none).
struct KeyBinding {
    std::int32_t nameIndex = -1;
    std::uint16_t virtualKey = 0;
};

// One binding per handheld button, in button order (LogicalButton).
using KeyBindingTable = std::array<KeyBinding, 7>;

// Sets the virtual-key code of table[n] from its nameIndex; an index outside the key names leaves it.
void assignVirtualKey(KeyBindingTable& table, int n);

// The name index of the choosable key with this virtual-key code; -1 for a key that cannot be chosen.
std::int32_t nameIndexOfKey(int virtualKey);

} // namespace brelko
