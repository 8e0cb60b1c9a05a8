#include "host/face_composer.h"

#include <algorithm>
#include <cstdint>

namespace brelko {

namespace {

bool holds(const Rect& outer, const Rect& inner) {
    return intersection(outer, inner) == inner;
}

} // namespace

Rect intersection(const Rect& a, const Rect& b) {
    const std::int64_t left = std::max(a.left, b.left);
    const std::int64_t top = std::max(a.top, b.top);
    const std::int64_t right = std::min(std::int64_t{a.left} + a.width, std::int64_t{b.left} + b.width);
    const std::int64_t bottom = std::min(std::int64_t{a.top} + a.height, std::int64_t{b.top} + b.height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

Rect pictureTarget(const Image& image) {
    return image.picture ? pictureTarget(image, *image.picture) : image.rect;
}

Rect pictureTarget(const Image& image, const Picture& picture) {
    const Rect& rect = image.rect;
    if (image.stretch) {
        return rect;
    }
    const int width = picture.width();
    const int height = picture.height();
    if (image.center) {
        return {rect.left + (rect.width - width) / 2, rect.top + (rect.height - height) / 2, width, height};
    }
    return {rect.left, rect.top, width, height};
}

void composeArea(const Face& face, const FaceColours& colours, const Rect& area, FaceDrawing& drawing,
                 const std::function<bool(ImageId)>& leftOut, const std::function<bool(ImageId)>& drawnBy) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    drawing.fill(area, colours.background);
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        if ((leftOut && leftOut(id)) || (drawnBy && drawnBy(id))) {
            continue;
        }
        const Image& image = face.image(id);
        if (!image.visible || !image.picture) {
            continue;
        }
        const Rect clip = intersection(image.rect, area);
        if (clip.width > 0) {
            drawing.drawPicture(*image.picture, pictureTarget(image), clip);
        }
    }
    if (colours.keyed) {
        drawing.keyOut(area, colours.key);
    }
}

void FaceComposer::setSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    changed({0, 0, width_, height_});
}

void FaceComposer::setColours(const FaceColours& colours) {
    colours_ = colours;
    changed({0, 0, width_, height_});
}

bool FaceComposer::changed(const Rect& rect) {
    const bool first = changed_.empty();
    const Rect area = intersection(rect, {0, 0, width_, height_});
    if (area.width == 0 || std::any_of(changed_.begin(), changed_.end(),
                                       [&](const Rect& gathered) { return holds(gathered, area); })) {
        return false;
    }
    std::erase_if(changed_, [&](const Rect& gathered) { return holds(area, gathered); });
    changed_.push_back(area);
    return first;
}

std::vector<Rect> FaceComposer::takeChangedAreas() {
    std::vector<Rect> areas = std::move(changed_);
    changed_.clear();
    return areas;
}

void FaceComposer::compose(FaceDrawing& drawing) {
    for (const Rect& area : takeChangedAreas()) {
        composeArea(face_, colours_, area, drawing, {});
    }
}

} // namespace brelko
