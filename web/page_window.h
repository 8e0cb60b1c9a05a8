#pragma once

#include "display/face.h"
#include "display/window_frame.h"
#include "host/face_composer.h"
#include "host/lcd_look.h"

#include <cstdint>

namespace brelko {

// The handheld's window in the page: a canvas the size of the window's client area, composed like the
// desktop's window from the background colour and the visible images of the face in stacking order, each
// unscaled from its rectangle's top-left corner and clipped to it, with every pixel of the key colour
// made see-through in windowed mode. The canvas holds the layout's density of its own pixels per skin
// pixel. Changes are gathered and drawn together once the page's current event has been handled, each
// only where it touched.
class PageWindow : public WindowFrame {
public:
    PageWindow(const Face& face, TimerFactory& timers);

    int screenWidth() const override;
    int screenHeight() const override;
    // A page in a window shows the skin's pixels, which the page fits to its viewport; full screen, the
    // layout is made for the size Fit, the largest that fits the screen, at whose factor the canvas shows.
    int zoom() const override;
    // The device's pixel ratio, in a window times the scale the page fits the canvas to the viewport at.
    double pixelRatio() const override;
    void setFullscreen(bool on) { fullscreen_ = on; }
    void applyLayout(const SkinLayout& layout) override;

    // A change of the face's image id inside rect.
    void changed(ImageId id, const Rect& rect);
    // The LCD's look the face is drawn with; the whole face is drawn anew.
    void setLook(const LcdLookOptions& options);
    const LcdLookOptions& look() const { return look_.options(); }
    // Draws every gathered change onto the canvas.
    void compose();

private:
    void composeSoon();

    const Face& face_;
    FaceComposer composer_;
    LcdLook look_;
    bool fullscreen_ = false;
    bool composeAsked_ = false;
};

} // namespace brelko
