#pragma once

#include "display/face.h"
#include "host/face_drawing.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace brelko {

// The colours a face is composed with: the background under every image and, when keyed, the colour
// whose pixels are made see-through (windowed mode). 0x00BBGGRR.
struct FaceColours {
    std::uint32_t background = 0xFFFFFF;
    std::uint32_t key = 0xFFFFFF;
    bool keyed = false;
    bool operator==(const FaceColours&) const = default;
};

// The intersection of two rectangles, empty (all zero) when they do not meet.
Rect intersection(const Rect& a, const Rect& b);

// Where an image's picture lies: at its rectangle's top-left corner, centred in it, or stretched over it.
Rect pictureTarget(const Image& image);
// The same for another picture drawn in the image's place.
Rect pictureTarget(const Image& image, const Picture& picture);

// Draws the part of the face inside area: the background, then the visible images with a picture in
// stacking order, each clipped to area and to its own rectangle, then, when keyed, the key colour keyed
// out. An image for which leftOut is true is not drawn; one for which drawnBy is true has been drawn by
// it, in its place in the stacking order, whether visible or not.
void composeArea(const Face& face, const FaceColours& colours, const Rect& area, FaceDrawing& drawing,
                 const std::function<bool(ImageId)>& leftOut = {},
                 const std::function<bool(ImageId)>& drawnBy = {});

// The face's picture kept up to date on a front end's canvas: the changes of the face, its size and its
// colours are gathered (an area inside one already gathered adds nothing) and drawn together, each
// changed area once.
class FaceComposer {
public:
    explicit FaceComposer(const Face& face) : face_(face) {}

    // The canvas's size in the skin's pixels; a new size or new colours change the whole canvas.
    void setSize(int width, int height);
    void setColours(const FaceColours& colours);
    int width() const { return width_; }
    int height() const { return height_; }
    const FaceColours& colours() const { return colours_; }

    // A change of the face inside rect; true when it is the first since the last compose, so the front
    // end asks to compose soon.
    bool changed(const Rect& rect);
    // The areas waiting to be drawn.
    const std::vector<Rect>& changedAreas() const { return changed_; }
    // Draws every gathered area and forgets them.
    void compose(FaceDrawing& drawing);
    // The gathered areas, forgotten here, for a front end that draws them itself.
    std::vector<Rect> takeChangedAreas();

private:
    const Face& face_;
    int width_ = 0;
    int height_ = 0;
    FaceColours colours_;
    std::vector<Rect> changed_;
};

} // namespace brelko
