#pragma once

#include "desktop/drawing/qt_picture_loader.h"
#include "display/picture_cache_file.h"

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brelko {

// Hands out pictures from the picture cache file when it holds them for the same file, size,
// modification time, inode, change time and transparency, and decodes the others through another
// loader, whose Qt pictures it can store. The cache file is opened at the first load, and each picture
// read from it into memory of its own, so what happens to the file later never touches a picture handed
// out; a picture that does not read back whole is decoded instead. Until store(), the loader remembers
// what it hands out; store() then writes a new cache file of those pictures when one of them had to be
// decoded, and a cache file that cannot be written leaves the program as it is. A picture from the cache
// file claims its bytes from the budget as a decoded one does; one that does not fit is not handed out.
class CachedPictureLoader : public PictureLoader {
public:
    // cacheFile: the cache file's path; empty for no cache. version: the program's version, which
    // the file must have been written by.
    CachedPictureLoader(PictureLoader& decoder, PictureBudget& budget, std::string cacheFile,
                        std::string version);

    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef loadAt(const std::string& path, bool transparent, int density) override;
    std::optional<PictureSize> headerSize(const std::string& path) override {
        return decoder_.headerSize(path);
    }
    PictureRef placeholder(bool transparent) override { return decoder_.placeholder(transparent); }

    // Writes the cache file when a picture handed out so far was decoded, and stops remembering: later
    // pictures still come from the cache file or the decoder. True when nothing needed writing or the
    // file was written. Removes what earlier writes left behind when killed.
    bool store();

private:
    struct Handed {
        PictureSource source;
        std::optional<QImage> pixels;
    };

    PictureLoader& decoder_;
    PictureBudget& budget_;
    std::string cacheFile_;
    std::string version_;
    PictureRef fromCache(const StoredPicture& stored, PictureBudget::Claim claim, const std::string& path,
                         bool transparent, int density);

    std::unique_ptr<PictureCacheReader> cache_;
    std::vector<Handed> handed_;
    bool decoded_ = false;
    bool recording_ = true;
};

} // namespace brelko
