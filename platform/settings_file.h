#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brelko {

// A settings file is a few hundred bytes; a larger one is not ours to read or to replace.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1024} * 1024;

// What the settings file's place holds, for reading it and for replacing it.
enum class SettingsFileKind {
    Regular, // a regular file within kMaxSettingsFileBytes, links followed: read and replaced
    Absent,  // nothing yet, a link that leads nowhere or round in a circle: read as empty, written anew
    Foreign, // a FIFO, socket, device or folder, or a link to one, or a file too large: never read or
             // written, so the run keeps its values in memory
};

SettingsFileKind settingsFileKind(const std::filesystem::path& path);

// Whether a lock file's place is free for a lock: nothing there, or a regular file that is not a link.
bool lockPlaceUsable(const std::filesystem::path& lock);

// The settings text with the value of `name` in its [General] section set to `value`, so that QSettings
// reads that value whatever else the text holds: every line naming it in a [General] section (the name
// decoded as QSettings decodes it) goes, and one line name=value follows the first line when that is the
// [General] header, else a [General] section of that one line opens the text, before anything QSettings
// could stop at. Every other line keeps its bytes.
std::string withSettingsValue(std::string_view text, std::string_view name, std::string_view value);

} // namespace brelko
