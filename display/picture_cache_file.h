#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelko {

// What a decoded picture came from. A picture file whose path, size or modification time differs, or the
// same file read with the other transparency, is another picture.
struct PictureSource {
    std::string path;
    bool transparent = false;
    std::int64_t fileSize = 0;
    std::int64_t modifiedNs = 0;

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

// A picture cache file mapped read-only, or nothing when the file is missing, unreadable, foreign,
// truncated, damaged, or written by another version of the program: its whole content is checked
// before any picture of it is handed out.
class MappedPictureCache {
public:
    explicit MappedPictureCache(const std::string& file, std::string_view version);
    ~MappedPictureCache();
    MappedPictureCache(const MappedPictureCache&) = delete;
    MappedPictureCache& operator=(const MappedPictureCache&) = delete;

    // The pictures, pointing into the mapping; empty when the file was not taken.
    const std::vector<CachedPicture>& pictures() const { return pictures_; }
    // The picture decoded from exactly this source, if the file holds it.
    std::optional<PicturePixels> find(const PictureSource& source) const;

private:
    void* mapping_ = nullptr;
    std::size_t size_ = 0;
    std::vector<CachedPicture> pictures_;
};

// The largest picture a cache file hands out, as the picture loader's own limits: a side of at most
// 16384 pixels and 256 MiB of pixels.
inline constexpr int kCachedPictureMaxSide = 16384;
inline constexpr std::int64_t kCachedPictureMaxBytes = std::int64_t{256} * 1024 * 1024;

// Writes the pictures as a new file renamed over `file`, making its folder if needed, so a reader sees
// the old file or the new one. False, leaving any old file as it was, when it cannot be written.
bool writePictureCache(const std::string& file, std::string_view version,
                       const std::vector<CachedPicture>& pictures);

// $XDG_CACHE_HOME/brelko/pictures, with ~/.cache when that is unset or relative; empty when there is no
// home either.
std::string pictureCacheFile();

} // namespace brelko
