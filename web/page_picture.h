#pragma once

#include "display/picture.h"

namespace brelko {

// A picture the page decoded, known to the core by its handle in the page's picture table; its size in
// the skin's pixels, each density x density of its own.
class PagePicture : public Picture {
public:
    PagePicture(int handle, int width, int height, int density)
        : handle_(handle), width_(width), height_(height), density_(density) {}
    ~PagePicture() override;
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    int handle() const { return handle_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int density() const override { return density_; }

private:
    int handle_;
    int width_;
    int height_;
    int density_;
};

// Pictures from the files the page fetched and the browser decoded before the loaders run, with the
// face's transparency rules applied by the page: a transparent bitmap keys out the colour of its
// bottom-left pixel (white for a two-colour one), a PNG keeps its alpha, a JPEG is opaque.
class PagePictureLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef loadAt(const std::string& path, bool transparent, int density) override;
    // The size of the file's picture as its header gives it, read by the page when it fetched the file.
    std::optional<PictureSize> headerSize(const std::string& path) override;
    PictureRef placeholder(bool transparent) override;
};

// The in-window game menu's picture, drawn by the page.
PictureRef gameMenuPicture();

// The page's handle of a picture, 0 for none.
int pageHandleOf(const PictureRef& picture);

} // namespace brelko
