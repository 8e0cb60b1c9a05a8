#include "web/page_window.h"

#include "display/zoom.h"
#include "web/page_picture.h"

#include <emscripten/emscripten.h>
#include <vector>

namespace brelko {

namespace {

EM_JS(int, pageScreenWidth, (), { return Module.page.face.screenWidth(); });
EM_JS(int, pageScreenHeight, (), { return Module.page.face.screenHeight(); });
EM_JS(double, pagePixelRatio, (), { return Module.page.face.pixelRatio(); });
EM_JS(void, pageResize, (int width, int height, int density),
      { Module.page.face.resize(width, height, density); });
EM_JS(void, pageZoom, (double factor), { Module.page.face.zoom(factor); });
EM_JS(void, pageComposeSoon, (), { queueMicrotask(function() { Module._brelko_compose(); }); });
EM_JS(void, pageDraw, (const std::int32_t* commands, int count),
      { Module.page.face.draw(HEAP32.subarray(commands >> 2, (commands >> 2) + count)); });

// The drawing commands the page's canvas carries out, in order, each followed by its numbers.
enum Command : std::int32_t {
    // left, top, width, height, colour 0x00BBGGRR
    Fill = 1,
    // picture handle, the target's left, top, width, height, the clip's left, top, width, height
    Draw = 2,
    // left, top, width, height, colour
    KeyOut = 3,
    // as Draw, then the opacity in thousandths
    Faded = 4,
    // as Draw for the shadow's rectangle (the picture's silhouette stretched over it), then its opacity in
    // thousandths and its blur in the skin's pixels
    Shadow = 5,
};

// The composer's drawing, gathered as commands for the page's canvas.
class CommandDrawing : public LcdDrawing {
public:
    void fill(const Rect& area, std::uint32_t colour) override {
        commands.insert(commands.end(), {Fill, area.left, area.top, area.width, area.height,
                                         static_cast<std::int32_t>(colour)});
    }
    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override {
        const auto* pagePicture = dynamic_cast<const PagePicture*>(&picture);
        if (pagePicture == nullptr) {
            return;
        }
        commands.insert(commands.end(), {Draw, pagePicture->handle(), target.left, target.top, target.width,
                                         target.height, clip.left, clip.top, clip.width, clip.height});
    }
    void drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        const auto* pagePicture = dynamic_cast<const PagePicture*>(&picture);
        if (pagePicture == nullptr) {
            return;
        }
        commands.insert(commands.end(),
                        {Faded, pagePicture->handle(), target.left, target.top, target.width, target.height,
                         clip.left, clip.top, clip.width, clip.height, thousandths(opacity)});
    }
    void drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        const auto* pagePicture = dynamic_cast<const PagePicture*>(&picture);
        if (pagePicture == nullptr) {
            return;
        }
        commands.insert(commands.end(),
                        {Shadow, pagePicture->handle(), target.left + kShadowOffset - kShadowBlur,
                         target.top + kShadowOffset - kShadowBlur, target.width + 2 * kShadowBlur,
                         target.height + 2 * kShadowBlur, clip.left, clip.top, clip.width, clip.height,
                         thousandths(opacity * kShadowOpacity), kShadowBlur});
    }
    void keyOut(const Rect& area, std::uint32_t colour) override {
        commands.insert(commands.end(), {KeyOut, area.left, area.top, area.width, area.height,
                                         static_cast<std::int32_t>(colour)});
    }

    std::vector<std::int32_t> commands;

private:
    static std::int32_t thousandths(double value) { return static_cast<std::int32_t>(value * 1000 + 0.5); }
};

} // namespace

PageWindow::PageWindow(const Face& face, TimerFactory& timers)
    : face_(face), composer_(face), look_(face, timers) {
    look_.onStep = [this](ImageId, const Rect& rect) {
        composer_.changed(rect);
        composeSoon();
    };
}

int PageWindow::screenWidth() const {
    return pageScreenWidth();
}

int PageWindow::screenHeight() const {
    return pageScreenHeight();
}

int PageWindow::zoom() const {
    return fullscreen_ ? kZoomFit : 100;
}

double PageWindow::pixelRatio() const {
    return pagePixelRatio();
}

void PageWindow::applyLayout(const SkinLayout& layout) {
    composer_.setSize(layout.width, layout.height);
    composer_.setColours({layout.background, layout.transparentColor, layout.transparent});
    pageResize(composer_.width(), composer_.height(), layout.density);
    pageZoom(layout.zoomFactor);
    composeSoon();
}

void PageWindow::changed(ImageId id, const Rect& rect) {
    look_.faceChanged(id);
    composer_.changed(look_.reach(id, rect));
    composeSoon();
}

void PageWindow::setLook(const LcdLookOptions& options) {
    look_.setOptions(options);
    composer_.changed({0, 0, composer_.width(), composer_.height()});
    composeSoon();
}

void PageWindow::composeSoon() {
    if (!composeAsked_ && !composer_.changedAreas().empty()) {
        composeAsked_ = true;
        pageComposeSoon();
    }
}

void PageWindow::compose() {
    composeAsked_ = false;
    if (composer_.changedAreas().empty()) {
        return;
    }
    CommandDrawing drawing;
    for (const Rect& area : composer_.takeChangedAreas()) {
        composeArea(face_, composer_.colours(), area, drawing, {}, look_);
    }
    pageDraw(drawing.commands.data(), static_cast<int>(drawing.commands.size()));
}

} // namespace brelko
