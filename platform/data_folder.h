#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brelko {

// The folder the program reads its skin, sounds and texts from, for an executable in `executableFolder`:
// that folder when it holds Config.ini (the run folder or an unpacked copy), else share/brelko beside it
// (an installed copy) when that holds one, else the executable's folder, where the missing configuration
// is then reported.
std::filesystem::path dataFolderFor(const std::filesystem::path& executableFolder);

// The folder of the running executable, by the bytes of its name; empty when it cannot be told.
std::filesystem::path executableFolder();

// Whether a folder holds Config.ini, in any case of its name, as a regular file.
bool holdsConfiguration(const std::filesystem::path& folder);

// What keeps a folder given as the data folder from being one: "no such folder", "not a folder" or
// "no Config.ini in it"; nothing for a folder that holds its Config.ini.
std::optional<std::string> dataFolderProblem(const std::filesystem::path& folder);

} // namespace brelko
