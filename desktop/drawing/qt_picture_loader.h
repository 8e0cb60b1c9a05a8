#pragma once

#include "display/picture.h"
#include "display/picture_budget.h"

#include <QImage>
#include <functional>

namespace brelko {

// A decoded picture as the shell draws it: premultiplied ARGB, so transparent pixels blend directly; at a
// density above 1 each skin pixel is density x density of its pixels. It holds its claim on the picture
// budget, if it has one, for as long as it holds its pixels. A picture decoded from a file can let its
// pixels go once they are drawn where they stay (the face's lowest layers, composed once), and decodes its
// file again if it is drawn after all, through the loader that decoded it, which must outlive it then; its
// size stays the one it had.
class QtPicture : public Picture {
public:
    // Decodes the picture's file again; null when it no longer decodes.
    using Reload = std::function<PictureRef()>;

    explicit QtPicture(QImage image, PictureBudget::Claim claim = {}, int density = 1, Reload reload = {});
    int width() const override { return width_; }
    int height() const override { return height_; }
    int density() const override { return density_; }
    // The pixels, decoded again if they were let go; null when the file no longer decodes.
    const QImage& image() const;
    // Lets the pixels and their claim go, for a picture that can decode its file again; whether that freed
    // them, which it does when nothing else holds them.
    bool releasePixels() const;

private:
    mutable QImage image_;
    mutable PictureBudget::Claim claim_;
    int width_;
    int height_;
    int density_;
    Reload reload_;
    // The picture decoded again, which holds its pixels' claim.
    mutable PictureRef reloaded_;
    mutable bool released_ = false;
};

// Wraps an image as a picture: one drawn in code (menu artwork, dialog pictures) or decoded under a claim,
// with the way to decode it again when it may let its pixels go.
PictureRef makeQtPicture(QImage image, PictureBudget::Claim claim = {}, int density = 1,
                         QtPicture::Reload reload = {});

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
