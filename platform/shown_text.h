#pragma once

namespace brelko {

// Marks an English text that a front end shows the user: the translation tools collect every text so
// marked (as the context "brelko"), and the desktop shows it in the user's language.
constexpr const char* shownText(const char* text) {
    return text;
}

} // namespace brelko
