#pragma once

#include "display/face.h"
#include "display/picture.h"

#include <cstdint>

namespace brelko {

// What a front end's canvas does for the face composer, in the skin's pixels. Colours are 0x00BBGGRR:
// red in the lowest byte.
class FaceDrawing {
public:
    virtual ~FaceDrawing() = default;
    // Replaces every pixel of area with the opaque colour.
    virtual void fill(const Rect& area, std::uint32_t colour) = 0;
    // Draws the picture over what is there, scaled to cover target (unscaled when target has its size),
    // touching only the pixels inside clip.
    virtual void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) = 0;
    // Makes every opaque pixel of exactly the colour inside area fully transparent.
    virtual void keyOut(const Rect& area, std::uint32_t colour) = 0;
};

} // namespace brelko
