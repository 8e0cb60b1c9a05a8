#include "desktop/drawing/face_canvas.h"

#include "desktop/drawing/device_drawing.h"
#include "desktop/drawing/device_pixels.h"
#include "desktop/drawing/freed_memory.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/drawing/qt_values.h"
#include "desktop/drawing/segment_shadow.h"

#include <QBitmap>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace brelko {

namespace {

// The images drawn at their own size over the face, bottom first.
constexpr ImageId kOwnSizeImages[] = {ImageId::btn_game_menu_background, ImageId::btn_game_menu_top};

// The composer's drawing on the picture composed at a density: the composer's rectangles are in the
// skin's pixels, each density x density of the picture's. A picture of another size than its target's
// is enlarged or shrunk pixel by pixel, so the key colour stays exact. The painter ends before pixels are
// keyed out, which reads and writes the picture's lines directly. Shadows are made once per picture.
class ImageDrawing : public LcdDrawing {
public:
    ImageDrawing(QImage& image, int density, ShadowCache& shadows)
        : image_(image), density_(density), shadows_(shadows) {}

    void fill(const Rect& area, std::uint32_t colour) override {
        QPainter& painter = this->painter();
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(atDensity(area), fromColourRef(colour));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override {
        const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
        if (!qtPicture) {
            return;
        }
        const QImage& source = qtPicture->image();
        QPainter& painter = this->painter();
        painter.setClipRect(atDensity(clip));
        const QRect drawn = atDensity(target);
        if (drawn.size() == source.size()) {
            painter.drawImage(drawn.topLeft(), source);
        } else {
            painter.drawImage(drawn, source);
        }
    }

    void drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        painter().setOpacity(opacity);
        drawPicture(picture, target, clip);
        painter().setOpacity(1);
    }

    // The blur and the offset are in the skin's pixels: the shadow is blurred at the picture's own
    // density and drawn at the composition's.
    void drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
        if (!qtPicture || target.width <= 0) {
            return;
        }
        const QImage& source = qtPicture->image();
        const QImage& shadow =
            shadows_.shadowOf(source, kShadowBlur, std::max(1, source.width() / target.width));
        QPainter& painter = this->painter();
        painter.setClipRect(atDensity(clip));
        painter.setOpacity(opacity * kShadowOpacity);
        const QRect shadowTarget =
            atDensity({target.left + kShadowOffset - kShadowBlur, target.top + kShadowOffset - kShadowBlur,
                       target.width + 2 * kShadowBlur, target.height + 2 * kShadowBlur});
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shadowTarget.size() != shadow.size());
        painter.drawImage(shadowTarget, shadow);
        painter.setOpacity(1);
    }

    void keyOut(const Rect& area, std::uint32_t colour) override {
        painter_.reset();
        const QRgb key = fromColourRef(colour).rgb();
        const QRect rect = atDensity(area);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (line[x] == key) {
                    line[x] = 0;
                }
            }
        }
    }

private:
    QPainter& painter() {
        if (!painter_) {
            painter_.emplace(&image_);
        }
        return *painter_;
    }

    QRect atDensity(const Rect& rect) const {
        return {rect.left * density_, rect.top * density_, rect.width * density_, rect.height * density_};
    }

    QImage& image_;
    int density_;
    ShadowCache& shadows_;
    std::optional<QPainter> painter_;
};

} // namespace

bool FaceCanvas::underlay(ImageId id) {
    return id == ImageId::im_backdrop || id == ImageId::im_backdrop_logo || id == ImageId::im_background;
}

void FaceCanvas::setSize(QSize size) {
    if (size_ == size && !image_.isNull()) {
        return;
    }
    size_ = size;
    image_ = QImage();
    place(placed_ ? placement_.window : size);
}

void FaceCanvas::setComposition(int density, bool smooth) {
    density = std::clamp(density, 1, 4);
    if (density == density_ && smooth == smooth_) {
        return;
    }
    // Composed in device pixels, smooth or sharp decides how every picture is drawn there.
    const bool redraw = density != density_ || direct();
    smooth_ = smooth;
    density_ = density;
    if (redraw) {
        image_ = QImage();
    }
    rescale();
}

// Composed straight in device pixels, the picture is the window's size and clear outside the face.
void FaceCanvas::reshape() {
    const QSize wanted = direct() ? deviceSize() : size_ * density_;
    const FacePlacement drawnAs =
        direct() ? FacePlacement{wanted, placement_.zoom * scale_, placement_.shift * scale_}
                 : FacePlacement{};
    if (!image_.isNull() && image_.size() == wanted && composedDirect_ == direct() && drawnAs_ == drawnAs) {
        return;
    }
    composedDirect_ = direct();
    drawnAs_ = drawnAs;
    image_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
    if (composedDirect_) {
        image_.fill(Qt::transparent);
    }
    dirty_ = faceRect();
    shape_.reset();
}

void FaceCanvas::setBackground(QColor color) {
    setColours({toColourRef(color), colours_.key, colours_.keyed});
}

void FaceCanvas::setKey(QColor color, bool enabled) {
    setColours({colours_.background, toColourRef(color), enabled});
}

void FaceCanvas::setColours(const FaceColours& colours) {
    const bool wasDirect = direct();
    colours_ = colours;
    if (direct() != wasDirect) {
        rescale();
    }
    recompose(faceRect());
}

// The look draws only the segments: composed in device pixels, over what lies under them, as the window
// is painted.
void FaceCanvas::setLook(const LcdLook* look) {
    look_ = look;
    shadows_.clear();
    if (!direct()) {
        recompose(faceRect());
    }
}

void FaceCanvas::setPlacement(double zoom, QPointF shift, QSize window) {
    placed_ = true;
    const FacePlacement placement{window, zoom, shift};
    if (placement == placement_) {
        return;
    }
    placement_ = placement;
    rescale();
}

void FaceCanvas::place(QSize window) {
    placement_.window = window;
    rescale();
}

void FaceCanvas::setScale(double scale) {
    if (scale != scale_) {
        scale_ = scale;
        rescale();
    }
}

void FaceCanvas::setWindowShape(const std::optional<QRegion>& shape) {
    if (shape == windowShape_) {
        return;
    }
    windowShape_ = shape;
    if (!unscaled() && !direct()) {
        rescale();
    }
}

// A whole new picture in device pixels, unless the window shows the picture pixel for pixel.
void FaceCanvas::rescale() {
    reshape();
    deviceDirty_ = QRegion();
    setUpPending_ = !unscaled() && !direct();
    if (!setUpPending_) {
        scaled_ = ScaledPicture();
    }
}

QSize FaceCanvas::deviceSize() const {
    return toDevicePixels(QRect(QPoint(0, 0), placement_.window), scale_).size();
}

QRect FaceCanvas::deviceRect(const QRect& rect) const {
    if (unscaled()) {
        return rect & faceRect();
    }
    return toDevicePixels(rect.adjusted(-1, -1, 1, 1), scale_).adjusted(-1, -1, 1, 1) &
           QRect(QPoint(0, 0), deviceSize());
}

const QImage& FaceCanvas::image() const {
    settleImage();
    return image_;
}

QImage FaceCanvas::deviceImage() const {
    settle();
    if (!direct()) {
        return unscaled() ? image_ : scaled_.image();
    }
    QImage device(image_.size(), QImage::Format_ARGB32_Premultiplied);
    device.fill(Qt::transparent);
    QPainter painter(&device);
    paintDirect(painter, device.rect());
    return device;
}

void FaceCanvas::paint(QPainter& painter, const QRegion& region) const {
    settle();
    for (const QRect& rect : region) {
        const QRect device = deviceRect(rect);
        // Clipped to one rectangle of the window's shape, the picture is copied as it stands; within the
        // whole shape Qt blends it row by row on worker threads it starts for that.
        painter.setClipRect(device);
        if (direct()) {
            paintDirect(painter, device);
        } else {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(device, unscaled() ? image_ : scaled_.image(), device);
        }
    }
}

// What lies under the changing images, then those over it in stacking order, each scaled from its own
// pixels, then the images that keep their own size.
void FaceCanvas::paintDirect(QPainter& painter, const QRect& deviceRect) const {
    const QRect target = deviceRect & image_.rect();
    if (target.isEmpty()) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, image_, target);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const double scale = placement_.zoom * scale_;
    const QPointF shift = placement_.shift * scale_;
    DeviceDrawing drawing(painter, scale, shift, target, smooth_, shadows_, true);
    const Rect area = intersection(DeviceDrawing::around(target, scale, shift), fromQRect(faceRect()));
    const auto leftOut = [](ImageId id) { return underlay(id) || FacePlacement::keepsOwnSize(id); };
    if (look_) {
        composeArea(face_, colours_, area, drawing, leftOut, *look_);
    } else {
        composeArea(face_, colours_, area, drawing, leftOut);
    }
    drawOwnSizeImages(painter, target);
    painter.restore();
}

// Drawn once, the pictures under every changing image need not be held: they decode again if a skin load
// does not come first.
void FaceCanvas::releaseUnderlay() const {
    bool released = false;
    for (const ImageId id : {ImageId::im_backdrop, ImageId::im_backdrop_logo, ImageId::im_background}) {
        if (const auto* picture = dynamic_cast<const QtPicture*>(face_.image(id).picture.get())) {
            released = picture->releasePixels() || released;
        }
    }
    if (released) {
        returnFreedMemory();
    }
}

void FaceCanvas::settleImage() const {
    if (composedUnscaled_ != unscaled()) {
        composedUnscaled_ = unscaled();
        dirty_ = faceRect();
    }
    const QRegion dirty = std::exchange(dirty_, QRegion());
    // Each rectangle costs a painter and a pass over every image, about as much as drawing 2000 pixels:
    // many small ones close together, as when every segment lights, are drawn as the one around them.
    constexpr qint64 kPixelsPerRectangle = 2000;
    qint64 cost = 0;
    for (const QRect& rect : dirty) {
        cost += qint64(rect.width()) * rect.height() + kPixelsPerRectangle;
    }
    const QRect around = dirty.boundingRect();
    if (qint64(around.width()) * around.height() + kPixelsPerRectangle < cost) {
        compose(around);
    } else {
        for (const QRect& rect : dirty) {
            compose(rect);
        }
    }
    if (direct() && !dirty.isEmpty()) {
        releaseUnderlay();
    }
}

void FaceCanvas::settle() const {
    settleImage();
    if (std::exchange(setUpPending_, false)) {
        scaled_.setUp(deviceSize(), placement_.zoom * scale_ / density_, placement_.shift * scale_,
                      windowShape_, smooth_);
        deviceDirty_ = scaled_.image().rect();
    }
    const QRegion dirty = std::exchange(deviceDirty_, QRegion());
    for (const QRect& rect : dirty) {
        redrawDevice(rect);
    }
}

// Qt rounds a logical rectangle to device pixels its own way: a margin of two pixels holds all that
// the change reached.
QRect FaceCanvas::repaintRect(ImageId id, const QRect& rect) const {
    if (unscaled()) {
        return rect;
    }
    const QRect reach = placement_.reach(id, rect);
    return (FacePlacement::keepsOwnSize(id) ? reach.adjusted(-1, -1, 1, 1) : reach).adjusted(-1, -1, 1, 1);
}

void FaceCanvas::recompose(const QRect& rect) {
    recompose(ImageId::Count, rect);
}

// An image that keeps its own size over a zoomed face is not in the picture in the skin's pixels: only
// the window's pixels under it change.
void FaceCanvas::recompose(ImageId id, const QRect& rect) {
    const QRect dirty = rect & faceRect();
    if (direct()) {
        if (id == ImageId::Count || underlay(id)) {
            dirty_ += dirty;
        }
        return;
    }
    if (unscaled()) {
        dirty_ += dirty;
        return;
    }
    if (!FacePlacement::keepsOwnSize(id)) {
        dirty_ += dirty;
    }
    if (!setUpPending_) {
        deviceDirty_ += deviceRect(FacePlacement::keepsOwnSize(id) ? rect : placement_.reach(id, dirty));
    }
}

// The images that keep their own size are drawn over the device picture instead, unless the window shows
// the picture pixel for pixel.
void FaceCanvas::compose(const QRect& rect) const {
    const QRect dirty = rect & faceRect();
    if (dirty.isEmpty()) {
        return;
    }
    shape_.reset();
    if (direct()) {
        composeUnderlay(dirty);
        return;
    }
    ImageDrawing drawing(image_, density_, shadows_);
    const bool everyImage = unscaled();
    const auto leftOut = [everyImage](ImageId id) { return !everyImage && FacePlacement::keepsOwnSize(id); };
    if (look_) {
        composeArea(face_, colours_, fromQRect(dirty), drawing, leftOut, *look_);
    } else {
        composeArea(face_, colours_, fromQRect(dirty), drawing, leftOut);
    }
}

// The device pixels a change inside rect reaches, smoothing included, composed anew from the images under
// every changing one.
void FaceCanvas::composeUnderlay(const QRect& rect) const {
    const double scale = placement_.zoom * scale_;
    const QPointF shift = placement_.shift * scale_;
    QPainter painter(&image_);
    const QRect reach = DeviceDrawing(painter, scale, shift, image_.rect(), smooth_, shadows_)
                            .covered(fromQRect(rect.adjusted(-1, -1, 1, 1)));
    DeviceDrawing drawing(painter, scale, shift, reach, smooth_, shadows_);
    composeArea(face_, colours_, DeviceDrawing::around(reach, scale, shift), drawing,
                [](ImageId id) { return !underlay(id); });
}

// The device pixels inside rect scaled anew from the skin's pixels, with the images that keep their own
// size drawn over them at the window's scale factor.
void FaceCanvas::redrawDevice(const QRect& deviceRect) const {
    // Qt's smooth scaling steps across a row in fixed point from where it starts: unless the step is
    // exact, a row is drawn from its left edge, so that it gets the same pixels whichever part changed.
    QRect target = deviceRect & scaled_.image().rect();
    if (target.isEmpty()) {
        return;
    }
    const double step = 65536 / scaled_.scale();
    if (step != std::floor(step)) {
        target.setLeft(0);
    }
    scaled_.update(image_, target);
    const bool anyShown = std::any_of(std::begin(kOwnSizeImages), std::end(kOwnSizeImages), [&](ImageId id) {
        return face_.image(id).visible && face_.image(id).picture;
    });
    if (anyShown) {
        QPainter painter(&scaled_.image());
        drawOwnSizeImages(painter, target);
    }
}

// The in-window menu's images at the window's scale factor, over the face, inside clip (device pixels).
void FaceCanvas::drawOwnSizeImages(QPainter& painter, const QRect& clip) const {
    for (const ImageId id : kOwnSizeImages) {
        const Image& image = face_.image(id);
        const auto* picture = dynamic_cast<const QtPicture*>(image.picture.get());
        if (!image.visible || !picture) {
            continue;
        }
        const QRect bounds(image.rect.left, image.rect.top, image.rect.width, image.rect.height);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(clip & toDevicePixels(bounds, scale_));
        painter.scale(scale_, scale_);
        painter.drawImage(bounds.topLeft(), picture->image());
        painter.restore();
    }
}

QRegion FaceCanvas::shape() const {
    settleImage();
    if (!shape_) {
        shape_ = QRegion(QBitmap::fromImage(image_.createAlphaMask(Qt::ThresholdAlphaDither)));
    }
    return *shape_;
}

// Composed at a density, the shape steps by the density's pixels: at a zoom of the density itself, by
// one window pixel.
QRegion FaceCanvas::windowShape() const {
    const double factor = placement_.zoom / density_;
    return factor == 1 && placement_.shift.isNull() ? shape() : toDevicePixels(shape(), factor);
}

// Each device pixel is inside where the composed picture's pixel under its middle is: the picture is
// sampled so and its opaque pixels taken.
QRegion FaceCanvas::deviceShape() const {
    const double factor = placement_.zoom * scale_ / density_;
    const QPointF shift = placement_.shift * scale_;
    if (factor == 1 && shift.isNull()) {
        return shape();
    }
    settleImage();
    const auto sourceAt = [factor](int device, double offset, int size) {
        const int source = static_cast<int>(std::floor((device + 0.5 - offset) / factor));
        return source >= 0 && source < size ? source : -1;
    };
    QImage sampled(deviceSize(), QImage::Format_ARGB32_Premultiplied);
    sampled.fill(Qt::transparent);
    std::vector<int> columns(sampled.width());
    for (int x = 0; x < sampled.width(); ++x) {
        columns[x] = sourceAt(x, shift.x(), image_.width());
    }
    for (int y = 0; y < sampled.height(); ++y) {
        const int row = sourceAt(y, shift.y(), image_.height());
        if (row < 0) {
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
        auto* line = reinterpret_cast<QRgb*>(sampled.scanLine(y));
        for (int x = 0; x < sampled.width(); ++x) {
            if (columns[x] >= 0) {
                line[x] = source[columns[x]];
            }
        }
    }
    return QRegion(QBitmap::fromImage(sampled.createAlphaMask(Qt::ThresholdAlphaDither)));
}

} // namespace brelko
