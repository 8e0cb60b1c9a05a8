#pragma once

#include <memory>
#include <optional>
#include <string>

namespace brelko {

// A decoded picture. The core only passes pictures around and asks their size; the shell decodes and
// draws them.
class Picture {
public:
    virtual ~Picture() = default;
    // The size in the skin's pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // How many of the picture's own pixels a skin pixel takes on each side: 1 for a skin's picture,
    // 2 to 4 for one of its pictures of higher density (display/picture_density.h).
    virtual int density() const { return 1; }
};

using PictureRef = std::shared_ptr<const Picture>;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Decodes picture files by extension (.bmp, .png, .jpg, .jpeg) with the transparency rules of the face:
// a transparent bitmap keys out the colour of its bottom-left pixel, a PNG keeps its own alpha, a JPEG
// is opaque.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // Null when the file cannot be decoded.
    virtual PictureRef load(const std::string& path, bool transparent) = 0;
    // A file of a picture at a density: its size in the skin's pixels is its own divided by density.
    // A loader that reads no sizes (headerSize) is never asked for one.
    virtual PictureRef loadAt(const std::string& path, bool transparent, int density) {
        return density == 1 ? load(path, transparent) : nullptr;
    }
    // The size a picture file's header gives, in its own pixels, without decoding it; none when it
    // tells none or the loader does not read sizes.
    virtual std::optional<PictureSize> headerSize(const std::string& /*path*/) { return std::nullopt; }
    // The 10 x 10 red square with a black outline; in a transparent image only the 8 x 8 red shows.
    virtual PictureRef placeholder(bool transparent) = 0;
};

} // namespace brelko
