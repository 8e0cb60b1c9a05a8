#pragma once

#include <string>

namespace brelko {

// Marks an English text that a front end shows the user: the translation tools collect every text so
// marked (as the context "brelko"), and the desktop shows it in the user's language.
constexpr const char* shownText(const char* text) {
    return text;
}

// A marked text with its %1 filled by a value, in English.
inline std::string filledText(const char* text, const std::string& value) {
    std::string filled = text;
    if (const std::size_t at = filled.find("%1"); at != std::string::npos) {
        filled.replace(at, 2, value);
    }
    return filled;
}

} // namespace brelko
