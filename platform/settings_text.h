#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brelko {

// The settings file's format, QSettings' INI format as it writes plain text values, read and written by
// the two functions below alone, so that whatever a file holds, a value set by one is what the other reads.
//
// A line ends at LF, CR or CRLF, and nothing carries it on. Blanks (space, tab, vertical tab, form feed)
// around names and values do not count. A line whose first character is ';' is a comment; one whose
// first character is '[' opens the section named up to the first ']' (or the line's end): the values
// before any section and those in [General], in any case, are the program's. A value line is name=value:
// the name is decoded (%XX the byte XX, %UXXXX the character XXXX, '\' a '/'); the value runs to a ';'
// outside double quotes, is unquoted and unescaped (\n, \t, \\, \", \xHH, octal ...) and, beginning with
// "@@", loses one '@'. Where a name stands more than once, its last line counts. A UTF-8 byte-order mark
// before the first line is passed over.

// The text of the program's value `name`; nothing when the text has none. A value that is not a single
// text (a list, or one of QSettings' typed values such as @Variant(...), never decoded) reads as empty.
std::optional<std::string> settingsValue(std::string_view text, std::string_view name);

// The settings text with the program's value `name` set to `value`: every line naming it goes, and one
// line name=value, escaped where it must be, follows the first line when that is the [General] header,
// else a [General] section of that one line opens the text. Every other line keeps its bytes.
std::string withSettingsValue(std::string_view text, std::string_view name, std::string_view value);

} // namespace brelko
