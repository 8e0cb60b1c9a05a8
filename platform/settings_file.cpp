#include "platform/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!S_ISREG(target.st_mode)) {
        return SettingsFileKind::Foreign;
    }
    return static_cast<std::size_t>(target.st_size) <= kMaxSettingsFileBytes ? SettingsFileKind::Regular
                                                                             : SettingsFileKind::TooLarge;
}

bool lockPlaceUsable(const std::filesystem::path& lock) {
    struct stat info {};
    return ::lstat(lock.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

namespace {

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Six letters and digits as a save's temporary file ends, but no word.
bool isRandomSuffix(std::string_view suffix) {
    if (suffix.size() != 6 || !std::all_of(suffix.begin(), suffix.end(),
                                           [](char c) { return isLower(c) || isUpper(c) || isDigit(c); })) {
        return false;
    }
    const std::string_view rest = suffix.substr(1);
    const bool word = std::all_of(suffix.begin(), suffix.end(), isLower) ||
                      std::all_of(suffix.begin(), suffix.end(), isUpper) ||
                      (isUpper(suffix.front()) && std::all_of(rest.begin(), rest.end(), isLower));
    return !word;
}

} // namespace

void removeSettingsLitter(const std::filesystem::path& file) {
    constexpr auto kLeftAfter = std::chrono::minutes(1);
    const std::string name = file.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(file.parent_path(), error);
    if (error) {
        return;
    }
    const auto now = std::chrono::system_clock::now();
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        if (entryName.size() <= name.size() + 1 || entryName.compare(0, name.size() + 1, name + ".") != 0) {
            continue;
        }
        const std::string_view suffix = std::string_view(entryName).substr(name.size() + 1);
        struct stat info {};
        if ((suffix != "lock.rmlock" && !isRandomSuffix(suffix)) ||
            ::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
        if (now - modified >= kLeftAfter) {
            ::unlink(entry.path().c_str());
        }
    }
}

} // namespace brelko
