#include "fuzz/scratch_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace brelko::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "brelko-fuzz-";

// A run that crashes ends at once, without removing its folder; the next run removes the folders of runs
// that are no longer there, named by their process number.
void removeFoldersOfEndedRuns() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix)) {
            continue;
        }
        const pid_t owner = static_cast<pid_t>(std::strtol(name.c_str() + kPrefix.size(), nullptr, 10));
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
            fs::remove_all(entry.path(), error);
        }
    }
}

struct Folder {
    Folder() {
        removeFoldersOfEndedRuns();
        std::string pattern =
            (fs::temp_directory_path() / (std::string(kPrefix) + std::to_string(getpid()) + "-XXXXXX"))
                .string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

} // namespace

const std::string& scratchFolder() {
    static const Folder folder;
    return folder.path;
}

std::string writeScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const fs::path file = fs::path(scratchFolder()) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.string();
}

} // namespace brelko::fuzz
