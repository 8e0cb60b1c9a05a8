#pragma once

#include "desktop/drawing/segment_shadow.h"
#include "host/lcd_look.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace brelko {

// The composer's drawing straight in device pixels: every skin pixel scale device pixels wide, the face
// moved by shift, each picture drawn from its own pixels at the size it is shown at (smoothly, or each
// pixel the one it falls in), so a picture of a density is scaled once, from its own pixels to the
// screen's. An image's pixels are those whose centres fall inside it. Nothing is drawn outside bounds.
// Drawn over what lies under the changing images, composed before, the background is left as it is; else
// it is the colour. A face drawn this way has no key colour.
class DeviceDrawing : public LcdDrawing {
public:
    DeviceDrawing(QPainter& painter, double scale, QPointF shift, const QRect& bounds, bool smooth,
                  ShadowCache& shadows, bool overUnderlay = false);

    void fill(const Rect& area, std::uint32_t colour) override;
    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override;
    void drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override;
    void drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override;
    void keyOut(const Rect& area, std::uint32_t colour) override;

    // The device pixels whose centres fall inside a rectangle in the skin's pixels, within bounds.
    QRect covered(const Rect& rect) const;
    // The rectangle in the skin's pixels around the device pixels of rect, with the skin pixel next to
    // each side, which smooth drawing blends in.
    static Rect around(const QRect& rect, double scale, QPointF shift);

private:
    QRectF toDevice(const Rect& rect) const;

    QPainter& painter_;
    double scale_;
    QPointF shift_;
    QRect bounds_;
    bool smooth_;
    ShadowCache& shadows_;
    bool overUnderlay_;
};

} // namespace brelko
