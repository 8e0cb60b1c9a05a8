#include "app/data_folder_entry.h"

#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

namespace {

fs::path localPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

} // namespace

std::optional<DataFolders> enterDataFolder(const QString& skinFolder) {
    std::error_code error;
    const fs::path own = dataFolderFor(localPath(QCoreApplication::applicationDirPath()));
    fs::path folder = own;
    if (!skinFolder.isEmpty()) {
        const fs::path given = localPath(skinFolder);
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
