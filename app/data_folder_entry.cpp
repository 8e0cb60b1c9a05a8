#include "app/data_folder_entry.h"

#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <system_error>

namespace brelko {

namespace fs = std::filesystem;

namespace {

fs::path localPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

} // namespace

fs::path enterDataFolder(const QString& skinFolder) {
    std::error_code error;
    const fs::path folder = skinFolder.isEmpty()
                                ? dataFolderFor(localPath(QCoreApplication::applicationDirPath()))
                                : fs::absolute(localPath(skinFolder), error);
    fs::current_path(folder, error);
    return folder;
}

} // namespace brelko
