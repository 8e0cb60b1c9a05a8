#pragma once

#include <string_view>

namespace brelko {

// The text without the blanks (spaces, tabs, carriage returns) around it, as text files from any desktop
// have them around names and values.
inline std::string_view withoutBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace brelko
