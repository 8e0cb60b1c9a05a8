#include "display/picture_cache_file.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>

namespace brelko {

namespace {

// The file: a header, one record a picture, then the version and path texts and the pixels, each piece
// padded to whole 8-byte words (the pixels start on 64-byte boundaries). The checksum covers every word
// after its own field, so a flipped bit anywhere, in a record or a pixel, drops the whole file.
constexpr std::array<char, 8> kMagic = {'B', 'R', 'L', 'K', 'P', 'I', 'C', 1};

struct Header {
    std::array<char, 8> magic;
    std::uint64_t fileSize;
    std::uint64_t checksum;
    std::uint64_t count;
    std::uint64_t versionOffset;
    std::uint64_t versionLength;
};

struct Record {
    std::uint64_t pathOffset;
    std::uint64_t pathLength;
    std::int64_t fileSize;
    std::int64_t modifiedNs;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t pixelOffset;
    std::uint64_t transparent;
};

static_assert(sizeof(Header) % 8 == 0 && sizeof(Record) % 8 == 0);
constexpr std::size_t kChecked = offsetof(Header, checksum) + sizeof(std::uint64_t);
constexpr std::uint64_t kPixelAlignment = 64;
// Far more than any skin's pictures; a larger file is not read at all.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 30;

// A word-wise hash in four independent lanes (the rounds of xxHash64), fast enough to check a few
// megabytes in well under a millisecond.
class Checksum {
public:
    // The bytes continue those added before; the total is a whole number of words by the time of value().
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (pendingBytes_ > 0 && size > 0) {
            pending_[pendingBytes_++] = *bytes++;
            --size;
            if (pendingBytes_ == pending_.size()) {
                addWord(pending_.data());
                pendingBytes_ = 0;
            }
        }
        for (; size >= 8; bytes += 8, size -= 8) {
            addWord(bytes);
        }
        std::memcpy(pending_.data(), bytes, size);
        pendingBytes_ = size;
    }
    std::uint64_t value() const {
        std::uint64_t value = words_ * kPrime1;
        for (const std::uint64_t lane : lanes_) {
            value = rotate(value ^ lane, 27) * kPrime2 + kPrime1;
        }
        return value;
    }

private:
    static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
    static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
    static std::uint64_t rotate(std::uint64_t value, int bits) {
        return (value << bits) | (value >> (64 - bits));
    }

    void addWord(const unsigned char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        std::uint64_t& lane = lanes_[words_++ % lanes_.size()];
        lane = rotate(lane + word * kPrime2, 31) * kPrime1;
    }

    std::array<std::uint64_t, 4> lanes_ = {1, 2, 3, 4};
    std::uint64_t words_ = 0;
    std::array<unsigned char, 8> pending_{};
    std::size_t pendingBytes_ = 0;
};

std::uint64_t roundUp(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// True when [offset, offset + length) lies within a file of `size` bytes, without overflow.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

std::int64_t pixelBytes(std::uint64_t width, std::uint64_t height) {
    return static_cast<std::int64_t>(width * height * 4);
}

bool saneSize(std::uint64_t width, std::uint64_t height) {
    return width >= 1 && height >= 1 && width <= kCachedPictureMaxSide && height <= kCachedPictureMaxSide &&
           pixelBytes(width, height) <= kCachedPictureMaxBytes;
}

// The pieces of a file to be written, in order, with their offsets.
class Pieces {
public:
    // Adds the bytes and the zeros that pad them to `alignment`; gives their offset.
    std::uint64_t add(const void* data, std::size_t size, std::uint64_t alignment = 8) {
        pad(roundUp(size_, alignment) - size_);
        const std::uint64_t offset = size_;
        if (size > 0) {
            pieces_.push_back({const_cast<void*>(data), size});
            size_ += size;
        }
        pad(roundUp(size_, 8) - size_);
        return offset;
    }
    std::uint64_t size() const { return size_; }
    const std::vector<iovec>& pieces() const { return pieces_; }

private:
    void pad(std::uint64_t zeros) {
        static constexpr std::array<char, kPixelAlignment> kZeros{};
        if (zeros > 0) {
            pieces_.push_back({const_cast<char*>(kZeros.data()), static_cast<std::size_t>(zeros)});
            size_ += zeros;
        }
    }

    std::vector<iovec> pieces_;
    std::uint64_t size_ = 0;
};

bool writeAll(int fd, const std::vector<iovec>& pieces) {
    for (const iovec& piece : pieces) {
        const auto* bytes = static_cast<const char*>(piece.iov_base);
        std::size_t left = piece.iov_len;
        while (left > 0) {
            const ssize_t written = ::write(fd, bytes, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    return true;
}

} // namespace

std::optional<PictureSource> pictureSource(const std::string& path, bool transparent) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return PictureSource{error ? path : absolute.lexically_normal().string(), transparent,
                         static_cast<std::int64_t>(status.st_size),
                         static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                             status.st_mtim.tv_nsec};
}

MappedPictureCache::MappedPictureCache(const std::string& file, std::string_view version) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         static_cast<std::uint64_t>(status.st_size) >= sizeof(Header) &&
                         static_cast<std::uint64_t>(status.st_size) <= kMaxFileBytes;
    void* mapping = regular ? ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                                     MAP_PRIVATE | MAP_POPULATE, fd, 0)
                            : MAP_FAILED;
    ::close(fd);
    if (mapping == MAP_FAILED) {
        return;
    }
    mapping_ = mapping;
    size_ = static_cast<std::size_t>(status.st_size);
    const auto* bytes = static_cast<const unsigned char*>(mapping_);

    Header header{};
    std::memcpy(&header, bytes, sizeof header);
    if (header.magic != kMagic || header.fileSize != size_ || size_ % 8 != 0 ||
        header.count > (size_ - sizeof header) / sizeof(Record)) {
        return;
    }
    Checksum checksum;
    checksum.add(bytes + kChecked, size_ - kChecked);
    if (checksum.value() != header.checksum || !within(header.versionOffset, header.versionLength, size_) ||
        std::string_view(reinterpret_cast<const char*>(bytes + header.versionOffset), header.versionLength) !=
            version) {
        return;
    }
    std::vector<CachedPicture> pictures;
    pictures.reserve(header.count);
    for (std::uint64_t index = 0; index < header.count; ++index) {
        Record record{};
        std::memcpy(&record, bytes + sizeof header + index * sizeof record, sizeof record);
        if (!within(record.pathOffset, record.pathLength, size_) || !saneSize(record.width, record.height) ||
            record.pixelOffset % 8 != 0 ||
            !within(record.pixelOffset, static_cast<std::uint64_t>(pixelBytes(record.width, record.height)),
                    size_)) {
            return;
        }
        const std::string path(reinterpret_cast<const char*>(bytes + record.pathOffset), record.pathLength);
        pictures.push_back({{path, record.transparent != 0, record.fileSize, record.modifiedNs},
                            {static_cast<int>(record.width), static_cast<int>(record.height),
                             reinterpret_cast<const std::uint32_t*>(bytes + record.pixelOffset)}});
    }
    pictures_ = std::move(pictures);
}

MappedPictureCache::~MappedPictureCache() {
    if (mapping_ != nullptr) {
        ::munmap(mapping_, size_);
    }
}

std::optional<PicturePixels> MappedPictureCache::find(const PictureSource& source) const {
    for (const CachedPicture& picture : pictures_) {
        if (picture.source == source) {
            return picture.pixels;
        }
    }
    return std::nullopt;
}

bool writePictureCache(const std::string& file, std::string_view version,
                       const std::vector<CachedPicture>& pictures) {
    Header header{kMagic, 0, 0, pictures.size(), 0, version.size()};
    std::vector<Record> records(pictures.size());
    Pieces pieces;
    pieces.add(&header, sizeof header);
    pieces.add(records.data(), records.size() * sizeof(Record));
    header.versionOffset = pieces.add(version.data(), version.size());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const CachedPicture& picture = pictures[index];
        Record& record = records[index];
        if (!saneSize(static_cast<std::uint64_t>(picture.pixels.width),
                      static_cast<std::uint64_t>(picture.pixels.height))) {
            return false;
        }
        record.pathOffset = pieces.add(picture.source.path.data(), picture.source.path.size());
        record.pathLength = picture.source.path.size();
        record.fileSize = picture.source.fileSize;
        record.modifiedNs = picture.source.modifiedNs;
        record.width = static_cast<std::uint32_t>(picture.pixels.width);
        record.height = static_cast<std::uint32_t>(picture.pixels.height);
        record.transparent = picture.source.transparent ? 1 : 0;
        record.pixelOffset =
            pieces.add(picture.pixels.data, static_cast<std::size_t>(pixelBytes(record.width, record.height)),
                       kPixelAlignment);
    }
    header.fileSize = pieces.size();
    Checksum checksum;
    checksum.add(reinterpret_cast<const char*>(&header) + kChecked, sizeof header - kChecked);
    for (std::size_t index = 1; index < pieces.pieces().size(); ++index) {
        checksum.add(pieces.pieces()[index].iov_base, pieces.pieces()[index].iov_len);
    }
    header.checksum = checksum.value();

    std::error_code error;
    const std::filesystem::path target(file);
    std::filesystem::create_directories(target.parent_path(), error);
    std::string temporary = file + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, pieces.pieces());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string pictureCacheFile() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && cacheHome[0] == '/') {
        return std::string(cacheHome) + "/brelko/pictures";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.cache/brelko/pictures";
    }
    return {};
}

} // namespace brelko
