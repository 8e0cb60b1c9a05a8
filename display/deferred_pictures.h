#pragma once

#include "display/picture.h"

#include <string>

namespace brelko {

// A picture file decoded the first time the picture is needed, through another loader, at its density. A
// file that does not decode then gives that loader's placeholder, as a missing file does at once.
class DeferredPicture : public Picture {
public:
    DeferredPicture(PictureLoader& loader, std::string path, bool transparent, int density = 1)
        : loader_(loader), path_(std::move(path)), transparent_(transparent), density_(density) {}

    int width() const override { return decoded()->width(); }
    int height() const override { return decoded()->height(); }
    int density() const override { return decoded()->density(); }
    // Decodes the file on the first call.
    const PictureRef& decoded() const;

private:
    PictureLoader& loader_;
    std::string path_;
    bool transparent_;
    int density_;
    mutable PictureRef decoded_;
};

// Hands out pictures decoded on first use by another loader, which must outlive them; placeholders are
// made at once.
class DeferredPictureLoader : public PictureLoader {
public:
    explicit DeferredPictureLoader(PictureLoader& loader) : loader_(loader) {}

    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef loadAt(const std::string& path, bool transparent, int density) override;
    // Sizes are read at once: a header is no decoding.
    std::optional<PictureSize> headerSize(const std::string& path) override {
        return loader_.headerSize(path);
    }
    PictureRef placeholder(bool transparent) override { return loader_.placeholder(transparent); }

private:
    PictureLoader& loader_;
};

// The decoded picture behind a picture that may be deferred.
PictureRef decodedPicture(const PictureRef& picture);

} // namespace brelko
