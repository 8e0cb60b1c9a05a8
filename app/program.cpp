#include "app/program.h"

#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QFile>

namespace brelko {

// The configuration lies in the data folder; everything else is resolved against the current folder.
Program::Program(const std::filesystem::path& dataFolder) {
    paths.configPath = (dataFolder / "Config.ini").string();
}

Program::Program()
    : Program(dataFolderFor(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())) {}

void Program::readFullscreenMode() {
    fullscreenActive_ = settings.read(setting::FullscreenMode);
}

} // namespace brelko
