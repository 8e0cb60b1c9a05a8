#pragma once

#include "display/picture.h"
#include "display/picture_budget.h"

#include <QImage>

namespace brelko {

// A decoded picture as the shell draws it: premultiplied ARGB, so transparent pixels blend directly; at a
// density above 1 each skin pixel is density x density of its pixels. It holds its claim on the picture
// budget, if it has one, for as long as it lives.
class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image, PictureBudget::Claim claim = {}, int density = 1);
    int width() const override { return image_.width() / density_; }
    int height() const override { return image_.height() / density_; }
    int density() const override { return density_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    PictureBudget::Claim claim_;
    int density_;
};

// Wraps an image as a picture: one drawn in code (menu artwork, dialog pictures) or decoded under a claim.
PictureRef makeQtPicture(QImage image, PictureBudget::Claim claim = {}, int density = 1);

// Decodes .bmp, .png, .jpg and .jpeg files, chosen by the extension in any case; any other extension, a
// damaged file, a picture too large to be sane or one that does not fit in what is left of the budget
// gives null. A transparent bitmap keys out every pixel of its bottom-left pixel's colour; a PNG keeps its
// own alpha and colour key either way; JPEGs and the other bitmaps are opaque.
class QtPictureLoader : public PictureLoader {
public:
    explicit QtPictureLoader(std::int64_t budgetBytes = kPictureBudgetBytes) : budget_(budgetBytes) {}

    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef loadAt(const std::string& path, bool transparent, int density) override;
    std::optional<PictureSize> headerSize(const std::string& path) override;
    PictureRef placeholder(bool transparent) override;

    // What the pictures it decodes have claimed; other loaders handing out pictures claim from it too.
    PictureBudget& budget() { return budget_; }

private:
    PictureBudget budget_;
};

} // namespace brelko
