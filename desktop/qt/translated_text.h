#pragma once

#include <QString>
#include <string>

namespace brelko {

// A text of the core or the host layer, marked there with shownText, in the user's language; a text
// without a translation (a number, a name) is shown as it stands.
QString translatedText(const std::string& text);

} // namespace brelko
