#include "desktop/app/left_game_file.h"

#include "platform/regular_file.h"
#include "platform/settings_file.h"
#include "platform/settings_location.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace brelko {

namespace fs = std::filesystem;

namespace {

// A regular file, or a link, which is replaced or removed itself and never followed.
bool replaceable(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

std::string lastError() {
    return std::strerror(errno);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

LeftGameFile::LeftGameFile() = default;

LeftGameFile::LeftGameFile(fs::path path) : path_(std::move(path)) {}

// Found anew each time, as the settings file is: the folder follows the environment.
fs::path LeftGameFile::path() const {
    return path_.empty() ? fs::path(settingsFilePath()).replace_extension(".game") : path_;
}

std::string LeftGameFile::name() const {
    return path().string();
}

std::optional<std::vector<std::uint8_t>> LeftGameFile::read(std::size_t limit) {
    const fs::path file = path();
    // What a write killed midway left, once a minute old.
    removeSettingsLitter(file);
    RegularFile opened(file.string());
    const std::optional<std::string> text = opened.readFirst(limit);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> LeftGameFile::write(std::span<const std::uint8_t> bytes) {
    const fs::path file = path();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!replaceable(file)) {
        return std::string("something other than a file stands there");
    }
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return lastError();
    }
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const std::string why = lastError();
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = written ? lastError() : why;
        ::unlink(temporary.c_str());
        return reason;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

void LeftGameFile::remove() {
    const fs::path file = path();
    if (replaceable(file)) {
        ::unlink(file.c_str());
    }
}

} // namespace brelko
