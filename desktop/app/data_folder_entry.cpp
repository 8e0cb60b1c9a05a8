#include "desktop/app/data_folder_entry.h"

#include "platform/data_folder.h"
#include "platform/one_line.h"

#include <cstdio>
#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

std::optional<DataFolders> enterDataFolder(const std::optional<std::string>& skinFolder) {
    std::error_code error;
    const fs::path own = dataFolderFor(executableFolder());
    fs::path folder = own;
    if (skinFolder) {
        const fs::path given = *skinFolder;
        if (const std::optional<std::string> problem = dataFolderProblem(given)) {
            const std::string shown = given.empty() ? "\"\"" : oneLine(given.string());
            std::fprintf(stderr, "brelko: %s: %s\n", shown.c_str(), problem->c_str());
            return std::nullopt;
        }
        folder = fs::absolute(given, error);
    }
    fs::current_path(folder, error);
    return DataFolders{folder, own};
}

} // namespace brelko
