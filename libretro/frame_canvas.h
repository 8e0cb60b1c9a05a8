#pragma once

#include "host/face_drawing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brelko {

// The face as a frame for the front end: rows of XRGB8888 pixels (0x00RRGGBB) at the skin's size. The
// front end's screen has no see-through pixels, so the key colour's pixels turn black, the colour around
// every picture a libretro front end shows.
class FrameCanvas : public FaceDrawing {
public:
    static constexpr std::uint32_t kSeeThrough = 0x000000;

    // A new size, every pixel black.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t pitch() const { return static_cast<std::size_t>(width_) * sizeof(std::uint32_t); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }

    void fill(const Rect& area, std::uint32_t colour) override;
    // Pictures the core's loader decoded; a picture of another kind draws nothing.
    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override;
    void keyOut(const Rect& area, std::uint32_t colour) override;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    // The part of the area on the canvas.
    Rect onCanvas(const Rect& area) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace brelko
