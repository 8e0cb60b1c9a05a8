#include "platform/ini_file.h"

#include "platform/blanks.h"
#include "platform/int_text.h"
#include "platform/regular_file.h"

namespace brelko {

namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniFile IniFile::load(const std::string& path) {
    RegularFile file(path);
    return parse(file.readFirst(kMaxFileBytes).value_or(std::string()));
}

// Only the first section of a name is read, and within it the first of duplicate keys, as the
// desktop's profile functions do. Lines outside a section and lines without '=' are ignored.
IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::map<std::string, std::string>* section = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string name = lowered(
                withoutBlanks(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
            const bool seen = ini.sections_.contains(name);
            section = seen ? nullptr : &ini.sections_[name];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (section == nullptr || equals == std::string_view::npos) {
            continue;
        }
        section->try_emplace(lowered(withoutBlanks(line.substr(0, equals))),
                             unquoted(withoutBlanks(line.substr(equals + 1))));
    }
    return ini;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const auto found = sections_.find(lowered(section));
    if (found == sections_.end()) {
        return std::string(fallback);
    }
    const auto value = found->second.find(lowered(key));
    return value == found->second.end() ? std::string(fallback) : value->second;
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
    return parseIntText(readString(section, key, ""), fallback);
}

// An empty value stays empty, meaning the current directory, rather than becoming the root folder.
std::string IniFile::readFolder(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    std::string folder = readString(section, key, fallback);
    for (char& c : folder) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace brelko
