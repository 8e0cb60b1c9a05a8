#pragma once

#include <string>
#include <string_view>

namespace brelko {

// The text as it can stand in a one-line message: a line break, a tab or another control character is
// written as its C escape (\n, \r, \t, \xHH), so a name holding one cannot start a line of its own.
inline std::string oneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            line += "\\x";
            line += kHex[byte / 16];
            line += kHex[byte % 16];
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace brelko
