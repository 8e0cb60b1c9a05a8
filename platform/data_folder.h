#pragma once

#include <filesystem>

namespace brelko {

// The folder the program reads its skin, sounds and texts from, for an executable in `executableFolder`:
// that folder when it holds Config.ini (the run folder or an unpacked copy), else share/brelko beside it
// (an installed copy) when that holds one, else the executable's folder, where the missing configuration
// is then reported.
std::filesystem::path dataFolderFor(const std::filesystem::path& executableFolder);

// Whether a folder holds Config.ini, in any case of its name.
bool holdsConfiguration(const std::filesystem::path& folder);

} // namespace brelko
