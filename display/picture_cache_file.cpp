#include "display/picture_cache_file.h"

#include "display/picture_cache_format.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <unistd.h>

namespace brelko {

namespace {

using namespace picture_cache;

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

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Reads exactly `size` bytes at `offset`; false for an error or a file that ends before them.
bool readAt(int fd, void* data, std::uint64_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::uint64_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

std::uint64_t pixelBytesOf(const StoredPicture& picture) {
    return static_cast<std::uint64_t>(
        pixelBytes(static_cast<std::uint64_t>(picture.width), static_cast<std::uint64_t>(picture.height)));
}

// Whether the picture's pixels in the file have their checksum, read through `piece` a piece at a time.
bool pixelsRightAt(int fd, const StoredPicture& picture, std::vector<unsigned char>& piece) {
    Checksum checksum;
    for (std::uint64_t done = 0, size = pixelBytesOf(picture); done < size; done += piece.size()) {
        const std::uint64_t length = std::min<std::uint64_t>(piece.size(), size - done);
        if (!readAt(fd, piece.data(), length, picture.pixelOffset + done)) {
            return false;
        }
        checksum.add(piece.data(), length);
    }
    return checksum.value() == picture.pixelChecksum;
}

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
    PictureSource source;
    source.path = error ? path : absolute.lexically_normal().string();
    source.transparent = transparent;
    source.fileSize = static_cast<std::int64_t>(status.st_size);
    source.modifiedNs = nanoseconds(status.st_mtim);
    source.inode = static_cast<std::uint64_t>(status.st_ino);
    source.changedNs = nanoseconds(status.st_ctim);
    return source;
}

// The description is read whole and checked before any of it is believed; what it says of each picture
// must lie within the bounds and within the file.
PictureCacheReader::PictureCacheReader(const std::string& file, std::string_view version) {
    auto opened = std::make_unique<RegularFile>(file);
    const std::uint64_t size = opened->size();
    Header header{};
    if (!opened->isOpen() || size < sizeof header || size > kMaxFileBytes || size % 8 != 0 ||
        !readAt(opened->descriptor(), &header, sizeof header, 0) || header.magic != kMagic ||
        header.fileSize != size || header.count > kMaxPictures ||
        header.descriptionSize < sizeof header + header.count * sizeof(Record) ||
        header.descriptionSize > std::min(size, kMaxDescriptionBytes) || header.descriptionSize % 8 != 0) {
        return;
    }
    std::vector<unsigned char> description(header.descriptionSize);
    if (!readAt(opened->descriptor(), description.data(), description.size(), 0) ||
        std::memcmp(description.data(), &header, sizeof header) != 0 ||
        checksumOf(description.data() + kChecked, description.size() - kChecked) != header.checksum ||
        !within(header.versionOffset, header.versionLength, description.size()) ||
        std::string_view(reinterpret_cast<const char*>(description.data() + header.versionOffset),
                         header.versionLength) != version) {
        return;
    }
    std::vector<StoredPicture> pictures;
    pictures.reserve(header.count);
    std::uint64_t pixelTotal = 0;
    for (std::uint64_t index = 0; index < header.count; ++index) {
        Record record{};
        std::memcpy(&record, description.data() + sizeof header + index * sizeof record, sizeof record);
        if (record.pathLength > kMaxPathBytes ||
            !within(record.pathOffset, record.pathLength, description.size()) ||
            !saneSize(record.width, record.height) || record.pixelOffset % kPixelAlignment != 0 ||
            record.pixelOffset < description.size() ||
            !within(record.pixelOffset, static_cast<std::uint64_t>(pixelBytes(record.width, record.height)),
                    size)) {
            return;
        }
        pixelTotal += static_cast<std::uint64_t>(pixelBytes(record.width, record.height));
        if (pixelTotal > kMaxPixelBytes) {
            return;
        }
        const std::string path(reinterpret_cast<const char*>(description.data() + record.pathOffset),
                               record.pathLength);
        pictures.push_back({{path, record.transparent != 0, record.fileSize, record.modifiedNs, record.inode,
                             record.changedNs},
                            static_cast<int>(record.width),
                            static_cast<int>(record.height),
                            record.pixelOffset,
                            record.pixelChecksum});
    }
    std::vector<unsigned char> piece(std::size_t{256} * 1024);
    for (const StoredPicture& picture : pictures) {
        if (!pixelsRightAt(opened->descriptor(), picture, piece)) {
            return;
        }
    }
    pictures_ = std::move(pictures);
    file_ = std::move(opened);
}

PictureCacheReader::~PictureCacheReader() = default;

const StoredPicture* PictureCacheReader::find(const PictureSource& source) const {
    for (const StoredPicture& picture : pictures_) {
        if (picture.source == source) {
            return &picture;
        }
    }
    return nullptr;
}

bool PictureCacheReader::read(const StoredPicture& picture, std::uint32_t* pixels) {
    const std::uint64_t bytes = pixelBytesOf(picture);
    const std::uint64_t checksum = picture.pixelChecksum;
    if (file_ && readAt(file_->descriptor(), pixels, bytes, picture.pixelOffset) &&
        checksumOf(pixels, bytes) == checksum) {
        return true;
    }
    giveUp();
    return false;
}

void PictureCacheReader::giveUp() {
    pictures_.clear();
    file_.reset();
}

namespace {

// The pictures, in order, that a reader takes: those past the bounds are left out.
std::vector<const CachedPicture*> withinBounds(std::string_view version,
                                               const std::vector<CachedPicture>& pictures) {
    std::vector<const CachedPicture*> kept;
    std::uint64_t description = sizeof(Header) + roundUp(version.size(), 8);
    std::uint64_t pixels = 0;
    for (const CachedPicture& picture : pictures) {
        const auto width = static_cast<std::uint64_t>(picture.pixels.width);
        const auto height = static_cast<std::uint64_t>(picture.pixels.height);
        const std::uint64_t path = picture.source.path.size();
        if (kept.size() == kMaxPictures || path > kMaxPathBytes || !saneSize(width, height) ||
            description + sizeof(Record) + roundUp(path, 8) > kMaxDescriptionBytes ||
            pixels + static_cast<std::uint64_t>(pixelBytes(width, height)) > kMaxPixelBytes) {
            continue;
        }
        description += sizeof(Record) + roundUp(path, 8);
        pixels += static_cast<std::uint64_t>(pixelBytes(width, height));
        kept.push_back(&picture);
    }
    return kept;
}

} // namespace

bool writePictureCache(const std::string& file, std::string_view version,
                       const std::vector<CachedPicture>& pictures) {
    std::error_code error;
    const std::filesystem::file_type there = std::filesystem::status(file, error).type();
    if (there != std::filesystem::file_type::regular && there != std::filesystem::file_type::not_found) {
        return false;
    }
    const std::vector<const CachedPicture*> kept = withinBounds(version, pictures);
    Header header{kMagic, 0, 0, kept.size(), 0, version.size(), 0};
    std::vector<Record> records(kept.size());
    Pieces pieces;
    pieces.add(&header, sizeof header);
    pieces.add(records.data(), records.size() * sizeof(Record));
    header.versionOffset = pieces.add(version.data(), version.size());
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const PictureSource& source = kept[index]->source;
        records[index] = {pieces.add(source.path.data(), source.path.size()),
                          source.path.size(),
                          source.fileSize,
                          source.modifiedNs,
                          source.inode,
                          source.changedNs,
                          static_cast<std::uint32_t>(kept[index]->pixels.width),
                          static_cast<std::uint32_t>(kept[index]->pixels.height),
                          0,
                          0,
                          source.transparent ? 1u : 0u};
    }
    header.descriptionSize = pieces.size();
    const std::size_t descriptionPieces = pieces.pieces().size();
    for (std::size_t index = 0; index < kept.size(); ++index) {
        Record& record = records[index];
        const auto bytes = static_cast<std::size_t>(pixelBytes(record.width, record.height));
        record.pixelOffset = pieces.add(kept[index]->pixels.data, bytes, kPixelAlignment);
        record.pixelChecksum = checksumOf(kept[index]->pixels.data, bytes);
    }
    header.fileSize = pieces.size();
    Checksum checksum;
    checksum.add(reinterpret_cast<const char*>(&header) + kChecked, sizeof header - kChecked);
    for (std::size_t index = 1; index < descriptionPieces; ++index) {
        checksum.add(pieces.pieces()[index].iov_base, pieces.pieces()[index].iov_len);
    }
    header.checksum = checksum.value();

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

// Only a name that mkstemp could have made from `file`, and only a regular file, is ever removed.
void removeAbandonedPictureCacheWrites(const std::string& file) {
    constexpr std::size_t kSuffix = 6;
    constexpr std::time_t kAbandonedAfterSeconds = 60;
    const std::filesystem::path target(file);
    const std::string prefix = target.filename().string() + ".";
    const std::time_t before = std::time(nullptr) - kAbandonedAfterSeconds;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool madeByAWrite =
            name.size() == prefix.size() + kSuffix && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        struct stat status {};
        if (madeByAWrite && ::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_mtime < before) {
            ::unlink(entry->path().c_str());
        }
    }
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
