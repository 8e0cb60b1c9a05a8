#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelko {

class RegularFile;

// What a decoded picture came from. A picture file whose path, size, modification time, inode or change
// time differs, or the same file read with the other transparency, is another picture. The change time is
// the one `touch` cannot set, and a file written anew under the same name has it anew.
struct PictureSource {
    std::string path;
    bool transparent = false;
    std::int64_t fileSize = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;
    std::int64_t changedNs = 0;

    bool operator==(const PictureSource&) const = default;
};

// The source of the picture file at `path` as it is now; nullopt when the file cannot be read.
std::optional<PictureSource> pictureSource(const std::string& path, bool transparent);

// A decoded picture's pixels: premultiplied ARGB, one native 32-bit word a pixel, rows of width words.
struct PicturePixels {
    int width = 0;
    int height = 0;
    const std::uint32_t* data = nullptr;
};

struct CachedPicture {
    PictureSource source;
    PicturePixels pixels;
};

// A picture a cache file describes: its source, its size and where its pixels lie.
struct StoredPicture {
    PictureSource source;
    int width = 0;
    int height = 0;
    std::uint64_t pixelOffset = 0;
    std::uint64_t pixelChecksum = 0;
};

// A picture cache file open for reading, or nothing when the file is missing, no regular file,
// unreadable, foreign, past the format's bounds, truncated, damaged, or written by another version of the
// program: its whole content is checked at the opening, a piece at a time, but only its description is
// kept. A picture's pixels are read again when the picture is, and checked again, so a file shortened,
// rewritten or removed meanwhile never gives a wrong picture: it is given up at the first picture that
// does not read back as it was written.
class PictureCacheReader {
public:
    PictureCacheReader(const std::string& file, std::string_view version);
    ~PictureCacheReader();
    PictureCacheReader(const PictureCacheReader&) = delete;
    PictureCacheReader& operator=(const PictureCacheReader&) = delete;

    // The pictures described; empty when the file was not taken or was given up.
    const std::vector<StoredPicture>& pictures() const { return pictures_; }
    // The picture decoded from exactly this source, if the file holds it.
    const StoredPicture* find(const PictureSource& source) const;
    // Reads the picture's width * height pixels into `pixels`. False, giving the whole file up, when they
    // cannot be read or differ from what was written.
    bool read(const StoredPicture& picture, std::uint32_t* pixels);

private:
    void giveUp();

    std::unique_ptr<RegularFile> file_;
    std::vector<StoredPicture> pictures_;
};

// The largest picture a cache file hands out, as the picture loader's own limits: a side of at most
// 16384 pixels and 256 MiB of pixels.
inline constexpr int kCachedPictureMaxSide = 16384;
inline constexpr std::int64_t kCachedPictureMaxBytes = std::int64_t{256} * 1024 * 1024;

// Writes the pictures as a new file renamed over `file`, making its folder if needed, so a reader sees
// the old file or the new one; the pictures past the format's bounds are left out. False, leaving what
// is there as it was, when it cannot be written or something other than a regular file (a FIFO, socket,
// device or folder) is at its place.
bool writePictureCache(const std::string& file, std::string_view version,
                       const std::vector<CachedPicture>& pictures);

// Removes the files a write of `file` left when the program was killed while writing (`file` followed by
// a dot and six letters or digits) once they are older than a minute, which no write takes.
void removeAbandonedPictureCacheWrites(const std::string& file);

// $XDG_CACHE_HOME/brelko/pictures, with ~/.cache when that is unset or relative; empty when there is no
// home either.
std::string pictureCacheFile();

} // namespace brelko
