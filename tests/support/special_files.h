#pragma once

#include <cstdio>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace brelko::test {

// Things that are not regular files, made at a path for tests of what stands in a file's place; each
// returns false when this machine cannot make it there.

inline bool makeFifo(const std::filesystem::path& at) {
    return mkfifo(at.c_str(), 0600) == 0;
}

inline bool makeSocket(const std::filesystem::path& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A node of our own for the null device, so nothing of the system is at stake; only the super-user
// makes one.
inline bool makeCharDevice(const std::filesystem::path& at) {
    return geteuid() == 0 && mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

} // namespace brelko::test
