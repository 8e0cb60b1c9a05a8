#include "desktop/app/data_folder_entry.h"

#include "platform/data_folder.h"

#include <cstdio>
#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

std::optional<DataFolders> enterDataFolder(const std::string& skinFolder) {
    std::error_code error;
    const fs::path own = dataFolderFor(executableFolder());
    fs::path folder = own;
    if (!skinFolder.empty()) {
        const fs::path given = skinFolder;
        if (const std::optional<std::string> problem = dataFolderProblem(given)) {
            std::fprintf(stderr, "brelko: %s: %s\n", given.c_str(), problem->c_str());
            return std::nullopt;
        }
        folder = fs::absolute(given, error);
    }
    fs::current_path(folder, error);
    return DataFolders{folder, own};
}

} // namespace brelko
