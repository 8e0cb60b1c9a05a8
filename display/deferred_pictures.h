#pragma once

#include "display/picture.h"

#include <string>

namespace brelko {

// A picture file decoded the first time the picture is needed, through another loader. A file that does
// not decode then gives that loader's placeholder, as a missing file does at once.
class DeferredPicture : public Picture {
public:
    DeferredPicture(PictureLoader& loader, std::string path, bool transparent)
        : loader_(loader), path_(std::move(path)), transparent_(transparent) {}

    int width() const override { return decoded()->width(); }
    int height() const override { return decoded()->height(); }
    // Decodes the file on the first call.
    const PictureRef& decoded() const;

private:
    PictureLoader& loader_;
    std::string path_;
    bool transparent_;
    mutable PictureRef decoded_;
};

// Hands out pictures decoded on first use by another loader, which must outlive them; placeholders are
// made at once.
class DeferredPictureLoader : public PictureLoader {
public:
    explicit DeferredPictureLoader(PictureLoader& loader) : loader_(loader) {}

    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef placeholder(bool transparent) override { return loader_.placeholder(transparent); }

private:
    PictureLoader& loader_;
};

// The decoded picture behind a picture that may be deferred.
PictureRef decodedPicture(const PictureRef& picture);

} // namespace brelko
