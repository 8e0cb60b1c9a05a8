#include "desktop/drawing/cached_picture_loader.h"

#include "desktop/drawing/freed_memory.h"

#include <QImage>
#include <algorithm>
#include <utility>

namespace brelko {

namespace {

// The pixels a picture handed out has now; none for a picture that is not a Qt one, which cannot be stored.
// They are kept as an image of their own, so a picture that lets its pixels go before the cache file is
// written leaves them to it.
std::optional<QImage> pixelsOf(const PictureRef& picture) {
    const auto* qtPicture = dynamic_cast<const QtPicture*>(picture.get());
    return qtPicture == nullptr ? std::nullopt : std::optional(qtPicture->image());
}

} // namespace

CachedPictureLoader::CachedPictureLoader(PictureLoader& decoder, PictureBudget& budget, std::string cacheFile,
                                         std::string version)
    : decoder_(decoder), budget_(budget), cacheFile_(std::move(cacheFile)), version_(std::move(version)) {}

PictureRef CachedPictureLoader::load(const std::string& path, bool transparent) {
    return loadAt(path, transparent, 1);
}

// A file of a density is one of its own: its path names the density, so the cache tells it by its path.
PictureRef CachedPictureLoader::loadAt(const std::string& path, bool transparent, int density) {
    std::optional<PictureSource> source =
        cacheFile_.empty() ? std::nullopt : pictureSource(path, transparent);
    if (!source) {
        return decoder_.loadAt(path, transparent, density);
    }
    if (!cache_) {
        cache_ = std::make_unique<PictureCacheReader>(cacheFile_, version_);
    }
    PictureRef picture;
    if (const StoredPicture* stored = cache_->find(*source)) {
        PictureBudget::Claim claim = budget_.claim(decodedBytes(stored->width, stored->height));
        if (!claim) {
            return nullptr;
        }
        picture = fromCache(*stored, std::move(claim), path, transparent, density);
    }
    if (!picture) {
        picture = decoder_.loadAt(path, transparent, density);
        decoded_ = decoded_ || picture != nullptr;
    }
    if (picture && recording_) {
        handed_.push_back({std::move(*source), pixelsOf(picture)});
    }
    return picture;
}

// Null when the pixels do not read back as they were written, which gives the cache file up.
PictureRef CachedPictureLoader::fromCache(const StoredPicture& stored, PictureBudget::Claim claim,
                                          const std::string& path, bool transparent, int density) {
    QImage image(stored.width, stored.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != qsizetype{stored.width} * 4 || density < 1 ||
        stored.width % density != 0 || stored.height % density != 0 ||
        !cache_->read(stored, reinterpret_cast<std::uint32_t*>(image.bits()))) {
        return nullptr;
    }
    return makeQtPicture(std::move(image), std::move(claim), density,
                         [&decoder = decoder_, path, transparent, density] {
                             return decoder.loadAt(path, transparent, density);
                         });
}

bool CachedPictureLoader::store() {
    recording_ = false;
    if (!cacheFile_.empty()) {
        removeAbandonedPictureCacheWrites(cacheFile_);
    }
    std::vector<Handed> handed = std::exchange(handed_, {});
    // The pixels kept for the file are the only ones left of pictures let go since.
    const auto letGo = [&handed] {
        handed.clear();
        returnFreedMemory();
    };
    if (!decoded_) {
        letGo();
        return true;
    }
    std::vector<CachedPicture> pictures;
    pictures.reserve(handed.size());
    for (const Handed& picture : handed) {
        const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const CachedPicture& stored) {
            return stored.source == picture.source;
        });
        const std::optional<QImage>& image = picture.pixels;
        if (!known && image) {
            pictures.push_back({picture.source,
                                {image->width(), image->height(),
                                 reinterpret_cast<const std::uint32_t*>(image->constBits())}});
        }
    }
    const bool written = writePictureCache(cacheFile_, version_, pictures);
    pictures.clear();
    letGo();
    return written;
}

} // namespace brelko
