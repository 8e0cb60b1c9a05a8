#pragma once

#include <filesystem>
#include <sys/stat.h>

namespace brelko::test {

// Which file a path names and when it was last written: rewriting a file replaces it or stamps it anew.
struct FileIdentity {
    ino_t inode = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const {
        return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

inline FileIdentity identityOf(const std::filesystem::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return {status.st_ino, status.st_mtim};
}

} // namespace brelko::test
