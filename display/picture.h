#pragma once

#include <memory>
#include <string>

namespace brelko {

// A decoded picture. The core only passes pictures around and asks their size; the shell decodes and
// draws them.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

// Decodes picture files by extension (.bmp, .png, .jpg, .jpeg) with the transparency rules of the face:
// a transparent bitmap keys out the colour of its bottom-left pixel, a PNG keeps its own alpha, a JPEG
// is opaque.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // Null when the file cannot be decoded.
    virtual PictureRef load(const std::string& path, bool transparent) = 0;
    // The 10 x 10 red square with a black outline; in a transparent image only the 8 x 8 red shows.
    virtual PictureRef placeholder(bool transparent) = 0;
};

} // namespace brelko
