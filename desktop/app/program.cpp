#include "desktop/app/program.h"

#include "platform/data_folder.h"

#include <chrono>
#include <cstdio>

namespace brelko {

// The configuration lies in the data folder; everything else is resolved against the current folder.
Program::Program(const std::filesystem::path& dataFolder, const std::filesystem::path& ownDataFolder) {
    paths.configPath = (dataFolder / "Config.ini").string();
    if (ownDataFolder != dataFolder) {
        sound.lendFrom(ownDataFolder);
    }
}

namespace {

std::filesystem::path executablesDataFolder() {
    return dataFolderFor(executableFolder());
}

} // namespace

Program::Program() : Program(executablesDataFolder(), executablesDataFolder()) {}

void Program::readFullscreenMode() {
    fullscreenActive_ = settings.read(setting::FullscreenMode);
}

std::int64_t Program::secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Program::tellOnStandardError(const std::string& line) {
    std::fprintf(stderr, "brelko: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace brelko
