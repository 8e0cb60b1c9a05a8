#include "platform/settings_file.h"

#include "platform/blanks.h"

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
    std::string_view end;  // "\n", "\r\n" or nothing on the last line
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline;
        std::string_view body = text.substr(0, length);
        std::size_t endLength = newline == std::string_view::npos ? 0 : 1;
        if (!body.empty() && body.back() == '\r' && endLength == 1) {
            body.remove_suffix(1);
            ++endLength;
        }
        lines.push_back({body, text.substr(body.size(), endLength)});
        text.remove_prefix(body.size() + endLength);
    }
    return lines;
}

bool isHeader(std::string_view body) {
    const std::string_view line = withoutBlanks(body);
    return !line.empty() && line.front() == '[';
}

// The top-level values are those before any section and in [General], in any case, as QSettings reads them.
bool isGeneralHeader(std::string_view body) {
    const std::string_view line = withoutBlanks(body);
    return line.size() >= 2 && line.back() == ']' &&
           sameIgnoringCase(line.substr(1, line.size() - 2), "general");
}

} // namespace

std::string withSettingsValue(std::string_view text, std::string_view name, std::string_view value) {
    const std::vector<Line> lines = linesOf(text);
    std::string result;
    bool inGeneral = true;
    bool found = false;
    bool hasGeneral = false;
    // Where a new line goes: after the last line with text in the first [General] section.
    std::size_t insertAt = std::string::npos;
    bool firstGeneral = false;
    for (const Line& line : lines) {
        if (isHeader(line.body)) {
            if (firstGeneral) {
                firstGeneral = false;
            }
            inGeneral = isGeneralHeader(line.body);
            if (inGeneral && !hasGeneral) {
                hasGeneral = true;
                firstGeneral = true;
                result.append(line.body).append(line.end.empty() ? "\n" : line.end);
                insertAt = result.size();
                continue;
            }
        } else if (inGeneral) {
            const std::size_t equals = line.body.find('=');
            if (equals != std::string_view::npos && withoutBlanks(line.body.substr(0, equals)) == name) {
                found = true;
                if (withoutBlanks(line.body.substr(equals + 1)) != value) {
                    result.append(name).append("=").append(value).append(line.end);
                    if (firstGeneral) {
                        insertAt = result.size();
                    }
                    continue;
                }
            }
        }
        result.append(line.body).append(line.end);
        if (firstGeneral && !withoutBlanks(line.body).empty()) {
            insertAt = result.size();
        }
    }
    if (found) {
        return result;
    }
    const std::string added = std::string(name) + "=" + std::string(value) + "\n";
    if (!hasGeneral) {
        return "[General]\n" + added + result;
    }
    if (insertAt == result.size() && !result.empty() && result.back() != '\n') {
        result += '\n';
        insertAt = result.size();
    }
    result.insert(insertAt, added);
    return result;
}

} // namespace brelko
