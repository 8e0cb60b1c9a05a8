#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace brelko {

// Every file the program reads may have something else put in its place: a FIFO, a socket, a device or
// a folder. Only a regular file (links followed) is read; anything else counts as missing, and nothing
// here ever waits on it.

// Whether `path` names a regular file, links followed.
bool isRegularFile(const std::string& path);

// A file open for reading, closed with the object.
class RegularFile {
public:
    // Opens `path` when it names a regular file; otherwise the object is closed. The opening itself
    // cannot block, so a FIFO swapped in at the last moment is refused too.
    explicit RegularFile(const std::string& path);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool isOpen() const { return fd_ >= 0; }
    std::uint64_t size() const { return size_; }
    // The open descriptor, still closed by this object; -1 when closed.
    int descriptor() const { return fd_; }

    // The first `limit` bytes, or all of a shorter file; nothing when it is closed or cannot be read.
    std::optional<std::string> readFirst(std::size_t limit);

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// The whole content of a regular file of at most `limit` bytes; nothing for a missing, special or
// larger file.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

} // namespace brelko
