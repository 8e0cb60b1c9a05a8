#include "web/page_window.h"

#include "display/zoom.h"
#include "web/page_picture.h"

#include <algorithm>
#include <emscripten/emscripten.h>

namespace brelko {

namespace {

EM_JS(int, pageScreenWidth, (), { return Module.page.face.screenWidth(); });
EM_JS(int, pageScreenHeight, (), { return Module.page.face.screenHeight(); });
EM_JS(void, pageResize, (int width, int height), { Module.page.face.resize(width, height); });
EM_JS(void, pageZoom, (double factor), { Module.page.face.zoom(factor); });
EM_JS(void, pageComposeSoon, (), { queueMicrotask(function() { Module._brelko_compose(); }); });
EM_JS(void, pageDraw, (const std::int32_t* commands, int count),
      { Module.page.face.draw(HEAP32.subarray(commands >> 2, (commands >> 2) + count)); });

// The drawing commands the page's canvas carries out, in order.
enum Command : std::int32_t {
    // background 0x00BBGGRR, key colour, keyed (0 or 1)
    Colours = 1,
    // left, top, width, height: fill with the background; what follows is clipped to it
    Area = 2,
    // picture handle, left, top, width, height, placement: the image's picture in its rectangle
    Draw = 3,
    // key the area's pixels out
    KeyOut = 4,
};
enum Placement : std::int32_t { TopLeft = 0, Stretched = 1, Centred = 2 };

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

bool holds(const Rect& outer, const Rect& inner) {
    return intersection(outer, inner) == inner;
}

} // namespace

int PageWindow::screenWidth() const {
    return pageScreenWidth();
}

int PageWindow::screenHeight() const {
    return pageScreenHeight();
}

void PageWindow::setClientWidth(int width) {
    width_ = std::max(width, 0);
    resized();
}

void PageWindow::setClientHeight(int height) {
    height_ = std::max(height, 0);
    resized();
}

int PageWindow::zoom() const {
    return fullscreen_ ? kZoomFit : 100;
}

void PageWindow::setZoomFactor(double factor, double) {
    pageZoom(factor);
}

void PageWindow::resized() {
    pageResize(width_, height_);
    changedAll();
}

void PageWindow::setBackgroundColor(std::uint32_t color) {
    background_ = color;
    changedAll();
}

void PageWindow::setTransparentColor(std::uint32_t color, bool enabled) {
    key_ = color;
    keyed_ = enabled;
    changedAll();
}

void PageWindow::changed(const Rect& rect) {
    const Rect area = intersection(rect, {0, 0, width_, height_});
    if (area.width == 0) {
        return;
    }
    if (std::any_of(dirty_.begin(), dirty_.end(), [&](const Rect& d) { return holds(d, area); })) {
        return;
    }
    std::erase_if(dirty_, [&](const Rect& d) { return holds(area, d); });
    dirty_.push_back(area);
    if (!composeAsked_) {
        composeAsked_ = true;
        pageComposeSoon();
    }
}

void PageWindow::compose() {
    composeAsked_ = false;
    if (dirty_.empty()) {
        return;
    }
    std::vector<std::int32_t> commands{Colours, static_cast<std::int32_t>(background_),
                                       static_cast<std::int32_t>(key_), keyed_ ? 1 : 0};
    for (const Rect& area : dirty_) {
        commands.insert(commands.end(), {Area, area.left, area.top, area.width, area.height});
        for (int i = 0; i < kImageCount; ++i) {
            const Image& image = face_.image(static_cast<ImageId>(i));
            const int handle = pageHandleOf(image.picture);
            if (!image.visible || handle == 0 || intersection(image.rect, area).width == 0) {
                continue;
            }
            const Placement placement = image.stretch ? Stretched : image.center ? Centred : TopLeft;
            commands.insert(commands.end(), {Draw, handle, image.rect.left, image.rect.top, image.rect.width,
                                             image.rect.height, placement});
        }
        if (keyed_) {
            commands.push_back(KeyOut);
        }
    }
    dirty_.clear();
    pageDraw(commands.data(), static_cast<int>(commands.size()));
}

} // namespace brelko
