#pragma once

#include <filesystem>

namespace brelko {

// The default skin's folder for the core loaded from `library`: the library's own folder when it holds
// Config.ini (the build's run folder), else share/brelko of the installation the library lies in
// (lib/<multiarch>/libretro/ or lib/libretro/ below the prefix); empty when neither holds one.
std::filesystem::path defaultDataFolder(const std::filesystem::path& library);

} // namespace brelko
