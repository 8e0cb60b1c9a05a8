#include "platform/settings_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace brelko {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void appendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A name as written: %XX is the byte XX, %UXXXX the character XXXX, a backslash the '/' of a group.
std::string decodedName(std::string_view name) {
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\') {
            decoded += '/';
            continue;
        }
        const bool wide = i + 1 < name.size() && name[i + 1] == 'U';
        const std::size_t from = i + (wide ? 2 : 1);
        const std::size_t digits = wide ? 4 : 2;
        int code = name[i] == '%' && from + digits <= name.size() ? 0 : -1;
        for (std::size_t d = 0; code >= 0 && d < digits; ++d) {
            const int digit = hexDigit(name[from + d]);
            code = digit < 0 ? -1 : code * 16 + digit;
        }
        if (code < 0) {
            decoded += name[i];
            continue;
        }
        if (wide) {
            appendUtf8(decoded, static_cast<std::uint32_t>(code));
        } else {
            decoded += static_cast<char>(code);
        }
        i = from + digits - 1;
    }
    return decoded;
}

std::string encodedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-' || c == '.') {
            encoded += c;
        } else if (c == '/') {
            encoded += '\\';
        } else {
            encoded += '%';
            encoded += kHex[byte / 16];
            encoded += kHex[byte % 16];
        }
    }
    return encoded;
}

// The escapes of one character after a backslash, both ways.
constexpr std::array<std::pair<char, char>, 11> kEscapes{{{'a', '\a'},
                                                          {'b', '\b'},
                                                          {'f', '\f'},
                                                          {'n', '\n'},
                                                          {'r', '\r'},
                                                          {'t', '\t'},
                                                          {'v', '\v'},
                                                          {'"', '"'},
                                                          {'?', '?'},
                                                          {'\'', '\''},
                                                          {'\\', '\\'}}};

// The number of a \x (hexadecimal) or \0 (octal) escape: its digits, a 16-bit character.
std::size_t readEscapedNumber(std::string_view raw, std::size_t i, int base, std::string& text) {
    std::uint32_t code = 0;
    for (; i < raw.size(); ++i) {
        const int digit = hexDigit(raw[i]);
        if (digit < 0 || digit >= base) {
            break;
        }
        code = (code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit)) & 0xFFFF;
    }
    appendUtf8(text, code);
    return i;
}

// A value as written after its '='; nothing for a list (commas outside quotes).
std::optional<std::string> unescapedValue(std::string_view raw) {
    std::string text;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && isBlank(raw[i])) {
            ++i;
        }
    };
    skipBlanks();
    bool inQuotes = false;
    bool quoted = false;
    // Blanks up to here came from escapes or quotes and stay.
    std::size_t kept = text.size();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == ';' && !inQuotes) {
            break;
        }
        if (c == ',' && !inQuotes) {
            return std::nullopt;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
            }
            kept = text.size();
            continue;
        }
        if (c != '\\') {
            text += c;
            ++i;
            if (inQuotes) {
                kept = text.size();
            }
            continue;
        }
        if (++i == raw.size()) {
            break;
        }
        const char escaped = raw[i++];
        bool known = false;
        for (const auto& [letter, meaning] : kEscapes) {
            if (escaped == letter) {
                text += meaning;
                known = true;
            }
        }
        if (!known && escaped == 'x' && i < raw.size() && hexDigit(raw[i]) >= 0) {
            i = readEscapedNumber(raw, i, 16, text);
        } else if (!known && escaped >= '0' && escaped <= '7') {
            i = readEscapedNumber(raw, i - 1, 8, text);
        }
        kept = text.size();
    }
    if (!quoted) {
        while (text.size() > kept && isBlank(text.back())) {
            text.pop_back();
        }
    }
    return text;
}

// QSettings' typed values, @Type(...): a byte array is its bytes, every other type is no text and is never
// decoded. A text beginning with '@' is written with one more.
std::optional<std::string> textOfValue(std::string_view text) {
    if (text.empty() || text.front() != '@') {
        return std::string(text);
    }
    if (text.size() > 1 && text[1] == '@') {
        return std::string(text.substr(1));
    }
    static constexpr std::array<std::string_view, 7> kTypes{"Invalid", "Variant", "DateTime", "Rect",
                                                            "Size",    "Point",   "String"};
    const std::string_view byteArray = "@ByteArray(";
    if (text.size() > byteArray.size() && text.compare(0, byteArray.size(), byteArray) == 0 &&
        text.back() == ')') {
        return std::string(text.substr(byteArray.size(), text.size() - byteArray.size() - 1));
    }
    for (const std::string_view type : kTypes) {
        if (text.size() > type.size() + 2 && text.compare(1, type.size(), type) == 0 &&
            text[type.size() + 1] == '(' && text.back() == ')') {
            return std::nullopt;
        }
    }
    return std::string(text);
}

std::string escapedValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(value.starts_with('@') ? "@" : "");
    text += value;
    std::string escaped;
    bool needsQuotes = false;
    // After a numbered escape a digit would be read as part of its number, so it is escaped too.
    bool afterNumber = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        if (afterNumber && hexDigit(c) >= 0) {
            escaped += "\\x";
            escaped += kHex[byte / 16];
            escaped += kHex[byte % 16];
            continue;
        }
        afterNumber = false;
        bool known = false;
        for (const auto& [letter, meaning] : kEscapes) {
            if (c == meaning && letter != '?' && letter != '\'') {
                escaped += '\\';
                escaped += letter;
                known = true;
            }
        }
        if (known) {
            continue;
        }
        if (c == '\0') {
            escaped += "\\0";
            afterNumber = true;
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kHex[byte / 16];
            escaped += kHex[byte % 16];
            afterNumber = true;
        } else {
            escaped += c;
        }
    }
    if (needsQuotes || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' '))) {
        return '"' + escaped + '"';
    }
    return escaped;
}

struct Line {
    std::string_view body; // without its line end
    std::string_view end;  // "\n", "\r\n", "\r" or nothing on the last line
    bool header = false;   // opens a section
    bool ours = false;     // a header of the program's values, or a value line among them
    std::string name;      // a value line's name, decoded
    std::string_view value;
};

bool isOurs(const Line& line, std::string_view name) {
    return line.ours && !line.header && line.name == name;
}

// The text's lines, without the byte-order mark before them.
std::vector<Line> linesOf(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<Line> lines;
    bool inOurSection = true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t breakAt = std::min(text.find_first_of("\r\n", start), text.size());
        const std::size_t endLength = breakAt == text.size()                  ? 0
                                      : text.compare(breakAt, 2, "\r\n") == 0 ? 2
                                                                              : 1;
        Line line;
        line.body = text.substr(start, breakAt - start);
        line.end = text.substr(breakAt, endLength);
        start = breakAt + endLength;
        const std::string_view content = trimmed(line.body);
        const std::size_t equals = content.find('=');
        if (!content.empty() && content.front() == '[') {
            const std::string_view section = content.substr(1, content.find(']') - 1);
            inOurSection = sameIgnoringCase(trimmed(section), "general");
            line.header = true;
            line.ours = inOurSection;
        } else if (!content.empty() && content.front() != ';' && equals != std::string_view::npos) {
            line.ours = inOurSection;
            line.name = decodedName(trimmed(content.substr(0, equals)));
            line.value = content.substr(equals + 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

std::optional<std::string> settingsValue(std::string_view text, std::string_view name) {
    std::optional<std::string_view> raw;
    for (const Line& line : linesOf(text)) {
        if (isOurs(line, name)) {
            raw = line.value;
        }
    }
    if (!raw) {
        return std::nullopt;
    }
    const std::optional<std::string> value = unescapedValue(*raw);
    const std::optional<std::string> typed = value ? textOfValue(*value) : std::nullopt;
    return typed ? *typed : std::string();
}

std::string withSettingsValue(std::string_view text, std::string_view name, std::string_view value) {
    const bool marked = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    std::vector<Line> lines = linesOf(text);
    std::erase_if(lines, [name](const Line& line) { return isOurs(line, name); });
    const std::string added = encodedName(name) + "=" + escapedValue(value) + "\n";
    std::string result(marked ? kByteOrderMark : std::string_view());
    const bool opensWithHeader = !lines.empty() && lines.front().header && lines.front().ours;
    if (!opensWithHeader) {
        result += "[General]\n" + added;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result.append(lines[i].body).append(lines[i].end);
        if (i == 0 && opensWithHeader) {
            result += (lines[i].end.empty() ? "\n" : "") + added;
        }
    }
    return result;
}

} // namespace brelko
