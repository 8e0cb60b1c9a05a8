#pragma once

#include <cstdint>
#include <string_view>

namespace brelko {

// Reads an integer the way settings and configuration values are read: leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x" (x in either case). Any other
// text, or a value outside 32 bits, gives fallback.
std::int32_t parseIntText(std::string_view text, std::int32_t fallback);

// True and the value in out when text is such an integer.
bool tryParseIntText(std::string_view text, std::int32_t& out);

} // namespace brelko
