#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelko {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Looked at before it is opened, so no device is opened at all; opened without blocking and looked at
// again through the descriptor, so a FIFO put there in between is not waited on either.
RegularFile::RegularFile(const std::string& path) {
    if (!isRegularFile(path)) {
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<std::string> RegularFile::readFirst(std::size_t limit) {
    if (fd_ < 0) {
        return std::nullopt;
    }
    std::string text;
    char chunk[64 * 1024];
    while (text.size() < limit) {
        const ssize_t got = ::read(fd_, chunk, std::min(sizeof chunk, limit - text.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
    RegularFile file(path);
    if (file.size() > limit) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew while it was read.
    std::optional<std::string> text = file.readFirst(limit + 1);
    if (text && text->size() > limit) {
        return std::nullopt;
    }
    return text;
}

} // namespace brelko
