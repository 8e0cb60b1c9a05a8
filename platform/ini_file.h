#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brelko {

// A read-only INI profile with the desktop's private-profile rules: section and key names without regard
// to case, the first of duplicate keys wins, blanks around names and values trimmed, a value in matching
// quotes unquoted, ';' comment lines. It reads what editors write: UTF-8 with or without its byte order
// mark, UTF-16 with its mark, CRLF, LF or CR line ends, NUL bytes (left out). A missing file, or anything
// but a regular file, reads as an empty profile.
class IniFile {
public:
    // A configuration file is a few kilobytes; reading stops here so a huge file cannot exhaust memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} * 1024 * 1024;

    IniFile() = default;
    // The profile in the first kMaxFileBytes of the file.
    static IniFile load(const std::string& path);
    static IniFile parse(std::string_view raw);

    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // A folder value: '\' becomes '/', and a '/' is appended when the value does not end with one.
    std::string readFolder(std::string_view section, std::string_view key, std::string_view fallback) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

} // namespace brelko
