#include "libretro/data_folders.h"

#include "platform/data_folder.h"

namespace brelko {

std::filesystem::path defaultDataFolder(const std::filesystem::path& library) {
    const std::filesystem::path folder = library.parent_path();
    if (holdsConfiguration(folder)) {
        return folder;
    }
    for (const char* up : {"../../../share/brelko", "../../share/brelko"}) {
        const std::filesystem::path installed = (folder / up).lexically_normal();
        if (holdsConfiguration(installed)) {
            return installed;
        }
    }
    return {};
}

} // namespace brelko
