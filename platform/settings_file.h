#pragma once

#include <cstddef>
#include <filesystem>

namespace brelko {

// A settings file is a few hundred bytes; a larger one is not ours to read or to replace.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1024} * 1024;

// What the settings file's place holds, for reading it and for replacing it.
enum class SettingsFileKind {
    Regular,  // a regular file within kMaxSettingsFileBytes, links followed: read and replaced
    Absent,   // nothing yet, a link that leads nowhere or round in a circle: read as empty, written anew
    Foreign,  // a FIFO, socket, device or folder, or a link to one: never read or written, so the run
              // keeps its values in memory
    TooLarge, // a regular file larger than kMaxSettingsFileBytes: never read or written either
};

SettingsFileKind settingsFileKind(const std::filesystem::path& path);

// Whether a lock file's place is free for a lock: nothing there, or a regular file that is not a link.
bool lockPlaceUsable(const std::filesystem::path& lock);

// Removes what writers of the settings file killed at work left beside it, once a minute old: a
// temporary file of a save (the file's name, a dot and six random letters and digits) and the lock
// taken while a dead writer's lock is cleared (the name and ".lock.rmlock"). Only regular files of this
// user are removed, never through a link; six letters that read as a word (all small, all capitals, or
// one capital before small ones: "backup", "Backup") are a name someone chose and stay.
void removeSettingsLitter(const std::filesystem::path& file);

} // namespace brelko
