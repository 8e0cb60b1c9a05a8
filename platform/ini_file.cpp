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

void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its byte order mark, as older editors save "Unicode", in UTF-8; a unit that pairs with
// nothing becomes U+FFFD, and an odd last byte is dropped.
std::string fromUtf16(std::string_view bytes, bool littleEndian) {
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t c = unitAt(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unitAt(i + 2) >= 0xDC00 &&
            unitAt(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(text, c);
    }
    return text;
}

// The text as editors write it, in plain UTF-8: UTF-16 with its mark decoded, a UTF-8 mark dropped, and
// NUL bytes, which no name or value holds, left out.
std::string plainText(std::string_view raw) {
    std::string text;
    if (raw.starts_with("\xFF\xFE") || raw.starts_with("\xFE\xFF")) {
        text = fromUtf16(raw, raw.front() == '\xFF');
    } else {
        text = raw.starts_with("\xEF\xBB\xBF") ? raw.substr(3) : raw;
    }
    std::erase(text, '\0');
    return text;
}

} // namespace

IniFile IniFile::load(const std::string& path) {
    RegularFile file(path);
    return parse(file.readFirst(kMaxFileBytes).value_or(std::string()));
}

// Only the first section of a name is read, and within it the first of duplicate keys, as the
// desktop's profile functions do. Lines outside a section and lines without '=' are ignored. A line ends
// at LF, CR or both.
IniFile IniFile::parse(std::string_view raw) {
    IniFile ini;
    const std::string plain = plainText(raw);
    std::string_view text = plain;
    std::map<std::string, std::string>* section = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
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
