#pragma once

#include "desktop/drawing/face_placement.h"
#include "desktop/drawing/scaled_picture.h"
#include "desktop/drawing/segment_shadow.h"
#include "display/face.h"
#include "host/face_composer.h"
#include "host/lcd_look.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <optional>

namespace brelko {

// The main window's picture: the background colour with the visible images of the face painted over it
// in stacking order, each unscaled from its rectangle's top-left corner and clipped to it. With a key
// colour set, every pixel of exactly that colour becomes fully transparent. The picture is composed at a
// density: each skin pixel density x density of its pixels, the pictures of that density drawn as they
// are and the others enlarged pixel by pixel, the key colour keyed out at that density. When the window
// shows the face at a zoom or at a scale factor other than 1, or at a density above 1, it also keeps the
// window's picture in device pixels, drawn from the composed one (smoothly, or for sharp pixels each
// pixel a block), with the images that keep their own size drawn over it.
//
// A face without a key colour at a density above 1 (full screen with pictures of a density) is composed
// straight in device pixels instead, each picture scaled once from its own pixels to the screen's, and
// holds no picture of the face of its own beside the window's: it composes only what lies under every
// changing image (the backdrop, the logo and the device's body) and lets their pictures' pixels go, and
// draws the rest over that on the window as it is painted.
//
// Changes are noted and drawn when the picture is next asked for, so that a skin load, which changes
// the size, the colours, the placement and every image one after the other, draws each pixel once.
class FaceCanvas {
public:
    explicit FaceCanvas(const Face& face) : face_(face) {}

    // Each setter recomposes the whole picture. The size is the face's, in the skin's pixels.
    void setSize(QSize size);
    void setBackground(QColor color);
    void setKey(QColor color, bool enabled);
    void setColours(const FaceColours& colours);
    // The density the face is composed at (1 to 4) and whether it is enlarged smoothly or as blocks.
    void setComposition(int density, bool smooth);

    // The LCD's look the face is drawn with (none: as the skin has it); recomposes the whole picture, as
    // a change of its options must be followed by.
    void setLook(const LcdLook* look);

    // Where the face lies on the window; until set, on a window of its own size, pixel for pixel.
    void setPlacement(double zoom, QPointF shift, QSize window);
    // The window's scale factor and its shape in device pixels as the window system has it (none for an
    // unshaped window); each redraws the picture in device pixels when it changes.
    void setScale(double scale);
    void setWindowShape(const std::optional<QRegion>& shape);

    // Paints the part of the picture inside rect anew from the face: a change of the image id, or, without
    // one, of any image that follows the zoom.
    void recompose(const QRect& rect);
    void recompose(ImageId id, const QRect& rect);

    // The picture composed at the density, brought up to date; composed in device pixels, what lies under
    // every changing image.
    const QImage& image() const;
    // The face's size in the skin's pixels.
    QSize size() const { return size_; }
    int density() const { return density_; }
    bool smooth() const { return smooth_; }
    bool keyed() const { return colours_.keyed; }
    // The pixels that are not keyed out: the window's shape in windowed mode, in the composed picture's
    // pixels, in the window's and in its device pixels. The last steps by one device pixel wherever the
    // picture is composed at the density the window shows.
    QRegion shape() const;
    QRegion windowShape() const;
    QRegion deviceShape() const;

    const FacePlacement& placement() const { return placement_; }
    double scale() const { return scale_; }
    // The window's picture in device pixels (the picture itself on a window that shows it pixel for
    // pixel), brought up to date.
    QImage deviceImage() const;
    // Paints the window's region (in its pixels) on a painter that draws in device pixels.
    void paint(QPainter& painter, const QRegion& region) const;
    // The device pixels to repaint for the window's rectangle rect, and the window's rectangle to repaint
    // after a change inside rect.
    QRect deviceRect(const QRect& rect) const;
    QRect repaintRect(const QRect& rect) const { return repaintRect(ImageId::Count, rect); }
    QRect repaintRect(ImageId id, const QRect& rect) const;

private:
    bool unscaled() const {
        return scale_ == 1 && density_ == 1 && placement_.isIdentity() && placement_.window == size_;
    }
    // Composed straight in device pixels.
    bool direct() const { return density_ > 1 && !colours_.keyed; }
    // The images under every other, which change only with a skin load: composed once in device pixels.
    static bool underlay(ImageId id);
    QRect faceRect() const { return {QPoint(0, 0), size_}; }
    QSize deviceSize() const;
    // Draws what changed since the picture was last asked for: first in the skin's pixels, then in
    // device pixels, which are drawn from those.
    void settleImage() const;
    void settle() const;
    void compose(const QRect& rect) const;
    void redrawDevice(const QRect& deviceRect) const;
    void composeUnderlay(const QRect& rect) const;
    void paintDirect(QPainter& painter, const QRect& deviceRect) const;
    void drawOwnSizeImages(QPainter& painter, const QRect& clip) const;
    void releaseUnderlay() const;
    // The composed picture at the size the composition needs, composed anew when it changes.
    void reshape();
    void rescale();
    void place(QSize window);

    const Face& face_;
    QSize size_{0, 0};
    int density_ = 1;
    bool smooth_ = true;
    mutable QImage image_;
    FaceColours colours_;
    double scale_ = 1;
    bool placed_ = false;
    FacePlacement placement_;
    std::optional<QRegion> windowShape_;
    mutable ScaledPicture scaled_;
    // What is still to be drawn: in the skin's pixels (the composed picture's), the device picture to be set
    // up anew, and device pixels. composedUnscaled_ is whether the picture holds the images that keep their
    // own size, which only a picture shown pixel for pixel does.
    mutable QRegion dirty_;
    mutable bool setUpPending_ = false;
    mutable QRegion deviceDirty_;
    mutable bool composedUnscaled_ = true;
    // Whether the picture is composed in device pixels, and how the face lies on them then.
    bool composedDirect_ = false;
    FacePlacement drawnAs_;
    mutable std::optional<QRegion> shape_;
    const LcdLook* look_ = nullptr;
    mutable ShadowCache shadows_;
};

} // namespace brelko
