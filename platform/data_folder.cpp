#include "platform/data_folder.h"

#include "platform/case_blind_path.h"
#include "platform/regular_file.h"

#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

fs::path executableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool holdsConfiguration(const fs::path& folder) {
    return isRegularFile(caseBlindPath((folder / "Config.ini").string()));
}

std::optional<std::string> dataFolderProblem(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return "no such folder";
    }
    if (!fs::is_directory(folder, error)) {
        return "not a folder";
    }
    if (!holdsConfiguration(folder)) {
        return "no Config.ini in it";
    }
    return std::nullopt;
}

fs::path dataFolderFor(const fs::path& executableFolder) {
    if (holdsConfiguration(executableFolder)) {
        return executableFolder;
    }
    const fs::path installed = executableFolder.parent_path() / "share" / "brelko";
    return holdsConfiguration(installed) ? installed : executableFolder;
}

} // namespace brelko
