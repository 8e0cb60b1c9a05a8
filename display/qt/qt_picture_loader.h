#pragma once

#include "display/picture.h"

#include <QImage>

namespace brelko {

// A decoded picture as the shell draws it: premultiplied ARGB, so transparent pixels blend directly.
class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image);
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// Wraps an image drawn in code (menu artwork, dialog pictures) as a picture.
PictureRef makeQtPicture(QImage image);

// Decodes .bmp, .png, .jpg and .jpeg files, chosen by the extension in any case; any other extension, a
// damaged file or a picture too large to be sane gives null. A transparent bitmap keys out every pixel of
// its bottom-left pixel's colour; a PNG keeps its own alpha and colour key either way; JPEGs and the
// other bitmaps are opaque.
class QtPictureLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef placeholder(bool transparent) override;
};

} // namespace brelko
