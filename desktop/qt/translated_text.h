#pragma once

#include <QString>
#include <string>

namespace brelko {

// A text of the core or the host layer, marked there with shownText, in the user's language; a text
// without a translation (a number, a name) is shown as it stands.
QString translatedText(const std::string& text);
// The same with its %1 filled by a value, itself translated when it is a marked text (a key's name).
QString translatedText(const std::string& text, const std::string& value);

} // namespace brelko
