#include "desktop/drawing/cached_picture_loader.h"

#include <QImage>
#include <algorithm>
#include <utility>

namespace brelko {

namespace {

// The image lies in the mapping, which it keeps alive until its last copy goes.
PictureRef mappedPicture(const std::shared_ptr<const MappedPictureCache>& cache, const PicturePixels& pixels,
                         PictureBudget::Claim claim) {
    auto* keeper = new std::shared_ptr<const MappedPictureCache>(cache);
    const QImage image(
        reinterpret_cast<const uchar*>(pixels.data), pixels.width, pixels.height, qsizetype{pixels.width} * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* kept) { delete static_cast<std::shared_ptr<const MappedPictureCache>*>(kept); }, keeper);
    return makeQtPicture(image, std::move(claim));
}

// Null for a picture that is not a Qt one, which cannot be stored.
std::optional<PicturePixels> pixelsOf(const PictureRef& picture) {
    const auto* qtPicture = dynamic_cast<const QtPicture*>(picture.get());
    if (qtPicture == nullptr) {
        return std::nullopt;
    }
    const QImage& image = qtPicture->image();
    return PicturePixels{image.width(), image.height(),
                         reinterpret_cast<const std::uint32_t*>(image.constBits())};
}

} // namespace

CachedPictureLoader::CachedPictureLoader(PictureLoader& decoder, PictureBudget& budget, std::string cacheFile,
                                         std::string version)
    : decoder_(decoder), budget_(budget), cacheFile_(std::move(cacheFile)), version_(std::move(version)) {}

PictureRef CachedPictureLoader::load(const std::string& path, bool transparent) {
    std::optional<PictureSource> source =
        cacheFile_.empty() ? std::nullopt : pictureSource(path, transparent);
    if (!source) {
        return decoder_.load(path, transparent);
    }
    if (!cache_) {
        cache_ = std::make_shared<const MappedPictureCache>(cacheFile_, version_);
    }
    PictureRef picture;
    if (const std::optional<PicturePixels> pixels = cache_->find(*source)) {
        PictureBudget::Claim claim = budget_.claim(decodedBytes(pixels->width, pixels->height));
        if (!claim) {
            return nullptr;
        }
        picture = mappedPicture(cache_, *pixels, std::move(claim));
    } else {
        picture = decoder_.load(path, transparent);
        decoded_ = decoded_ || picture != nullptr;
    }
    if (picture && recording_) {
        handed_.push_back({std::move(*source), picture});
    }
    return picture;
}

bool CachedPictureLoader::store() {
    recording_ = false;
    const std::vector<Handed> handed = std::exchange(handed_, {});
    if (!decoded_) {
        return true;
    }
    std::vector<CachedPicture> pictures;
    pictures.reserve(handed.size());
    for (const Handed& picture : handed) {
        const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const CachedPicture& stored) {
            return stored.source == picture.source;
        });
        const std::optional<PicturePixels> pixels = known ? std::nullopt : pixelsOf(picture.picture);
        if (pixels) {
            pictures.push_back({picture.source, *pixels});
        }
    }
    return writePictureCache(cacheFile_, version_, pictures);
}

} // namespace brelko
