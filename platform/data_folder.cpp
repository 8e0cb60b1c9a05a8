#include "platform/data_folder.h"

#include "platform/case_blind_path.h"

#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

bool holdsConfiguration(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(caseBlindPath((folder / "Config.ini").string()), error);
}

fs::path dataFolderFor(const fs::path& executableFolder) {
    if (holdsConfiguration(executableFolder)) {
        return executableFolder;
    }
    const fs::path installed = executableFolder.parent_path() / "share" / "brelko";
    return holdsConfiguration(installed) ? installed : executableFolder;
}

} // namespace brelko
