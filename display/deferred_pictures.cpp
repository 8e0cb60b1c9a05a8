#include "display/deferred_pictures.h"

namespace brelko {

const PictureRef& DeferredPicture::decoded() const {
    if (!decoded_) {
        decoded_ = loader_.loadAt(path_, transparent_, density_);
        if (!decoded_) {
            decoded_ = loader_.placeholder(transparent_);
        }
    }
    return decoded_;
}

PictureRef DeferredPictureLoader::load(const std::string& path, bool transparent) {
    return std::make_shared<DeferredPicture>(loader_, path, transparent);
}

PictureRef DeferredPictureLoader::loadAt(const std::string& path, bool transparent, int density) {
    return std::make_shared<DeferredPicture>(loader_, path, transparent, density);
}

PictureRef decodedPicture(const PictureRef& picture) {
    const auto* deferred = dynamic_cast<const DeferredPicture*>(picture.get());
    return deferred != nullptr ? deferred->decoded() : picture;
}

} // namespace brelko
