#include "platform/settings_file.h"

#include "platform/blanks.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace brelko {

SettingsFileKind settingsFileKind(const std::filesystem::path& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        return SettingsFileKind::Absent;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return errno == ENOENT || errno == ELOOP ? SettingsFileKind::Absent : SettingsFileKind::Foreign;
    }
    const bool small = static_cast<std::size_t>(target.st_size) <= kMaxSettingsFileBytes;
    return S_ISREG(target.st_mode) && small ? SettingsFileKind::Regular : SettingsFileKind::Foreign;
}

bool lockPlaceUsable(const std::filesystem::path& lock) {
    struct stat info {};
    return ::lstat(lock.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

namespace {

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

struct Line {
    std::string_view body; // without its line end
    std::string_view end;  // "\n", "\r\n", "\r" or nothing on the last line
    bool open; // the text ended inside quotes or after a backslash: a line end added would not end it
};

// The lines as QSettings reads them: a backslash takes the character after it, a line end too; a line end
// between double quotes does not end the line; from a ';' outside quotes the rest of the line is comment.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        bool inQuotes = false;
        bool escaped = false;
        std::size_t i = start;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\\') {
                escaped = i + 1 == text.size();
                const bool pair = i + 2 < text.size() && ((text[i + 1] == '\n' && text[i + 2] == '\r') ||
                                                          (text[i + 1] == '\r' && text[i + 2] == '\n'));
                i = std::min(text.size(), i + (pair ? 3 : 2));
            } else if (c == '"') {
                inQuotes = !inQuotes;
                ++i;
            } else if (!inQuotes && c == ';') {
                while (i < text.size() && text[i] != '\n' && text[i] != '\r') {
                    ++i;
                }
                inQuotes = false;
            } else if (!inQuotes && (c == '\n' || c == '\r')) {
                break;
            } else {
                ++i;
            }
        }
        const std::size_t endLength = i == text.size() ? 0 : text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, i - start), text.substr(i, endLength),
                         endLength == 0 && (inQuotes || escaped)});
        start = i + endLength;
    }
    return lines;
}

bool isHeader(std::string_view body) {
    const std::string_view line = withoutBlanks(body);
    return !line.empty() && line.front() == '[';
}

// The top-level values are those before any section and in [General], in any case, as QSettings reads
// them: the name runs to the first ']', and whatever follows it on the line does not count.
bool isGeneralHeader(std::string_view body) {
    const std::string_view line = withoutBlanks(body);
    const std::size_t close = line.find(']');
    return isHeader(line) &&
           sameIgnoringCase(withoutBlanks(line.substr(1, close == line.npos ? line.npos : close - 1)),
                            "general");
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

// A key as QSettings reads it: %XX is the byte XX and %UXXXX the character XXXX (names here are ASCII,
// so a character beyond it only has to differ from every name).
std::string decodedKey(std::string_view key) {
    std::string decoded;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::size_t digits = i + 1 < key.size() && (key[i + 1] == 'U' || key[i + 1] == 'u') ? 4 : 2;
        const std::size_t from = i + 1 + (digits == 4 ? 1 : 0);
        int code = key[i] == '%' && from + digits <= key.size() ? 0 : -1;
        for (std::size_t d = 0; code >= 0 && d < digits; ++d) {
            const int digit = hexDigit(key[from + d]);
            code = digit < 0 ? -1 : code * 16 + digit;
        }
        if (code < 0) {
            decoded += key[i];
            continue;
        }
        decoded += code < 0x80 ? static_cast<char>(code) : '\x80';
        i = from + digits - 1;
    }
    return decoded;
}

} // namespace

std::string withSettingsValue(std::string_view text, std::string_view name, std::string_view value) {
    std::string result;
    bool inGeneral = true;
    bool first = true;
    bool opensWithGeneral = false;
    std::size_t firstLineEnd = 0;
    for (const Line& line : linesOf(text)) {
        if (isHeader(line.body)) {
            inGeneral = isGeneralHeader(line.body);
            opensWithGeneral = opensWithGeneral || (first && inGeneral && !line.open);
        } else if (inGeneral) {
            const std::size_t equals = line.body.find('=');
            if (equals != std::string_view::npos &&
                decodedKey(withoutBlanks(line.body.substr(0, equals))) == name) {
                first = false;
                continue;
            }
        }
        result.append(line.body).append(line.end);
        if (first && line.end.empty() && !line.open) {
            result += '\n';
        }
        if (first) {
            firstLineEnd = result.size();
        }
        first = false;
    }
    const std::string added = std::string(name) + "=" + std::string(value) + "\n";
    if (!opensWithGeneral) {
        return "[General]\n" + added + result;
    }
    result.insert(firstLineEnd, added);
    return result;
}

} // namespace brelko
