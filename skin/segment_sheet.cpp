#include "skin/segment_sheet.h"

#include "skin/layout.h"
#include "skin/palette.h"

#include <algorithm>

namespace brelko::skin {

namespace {

QImage inkLayer(QSize size, int density) {
    return densityCanvas(size, density, QImage::Format_ARGB32_Premultiplied);
}

// Draws on a layer whose top left is at origin on the face, the drawing moved by `fit` first.
void drawInk(QImage& layer, QPoint origin, const QTransform& fit,
             const std::function<void(QPainter&)>& draw) {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.translate(-origin);
    if (!fit.isIdentity()) {
        painter.setTransform(fit, true);
    }
    draw(painter);
}

// How far past the 1x picture a drawing's ink may reach at a higher density.
constexpr int kFitMargin = 3;

// Maps where a drawing's ink lies at a density onto the 1x picture's rectangle, both in skin pixels.
QTransform fitToOneX(const std::function<void(QPainter&)>& draw, QRect rect, int density) {
    const QRect around = rect.adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
    QImage layer = inkLayer(around.size(), density);
    drawInk(layer, around.topLeft(), QTransform(), draw);
    const QRect drawn = drawnBounds(layer);
    const QRectF ink(QPointF(drawn.topLeft()) / density + around.topLeft(), QSizeF(drawn.size()) / density);
    return QTransform::fromTranslate(-ink.left(), -ink.top()) *
           QTransform::fromScale(rect.width() / ink.width(), rect.height() / ink.height()) *
           QTransform::fromTranslate(rect.left(), rect.top());
}

// The segment drawn again at a density, cleared wherever the 1x picture has no ink.
QImage denseSegment(const std::function<void(QPainter&)>& draw, const QImage& oneX, QRect rect, int density,
                    SegmentSheet::Dense dense) {
    QImage layer = inkLayer(rect.size(), density);
    const QTransform fit =
        dense == SegmentSheet::Dense::FitToOneX ? fitToOneX(draw, rect, density) : QTransform();
    drawInk(layer, rect.topLeft(), fit, draw);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(oneX.constScanLine(y / density));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(below[x / density]) == 0) {
                line[x] = 0;
            }
        }
    }
    sharpenEdges(layer);
    return layer.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

SegmentSheet::SegmentSheet() : taken_(static_cast<std::size_t>(kFaceWidth * kFaceHeight), 0) {}

void SegmentSheet::claim(const QImage& layer, QPoint topLeft) {
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int fx = topLeft.x() + x + dx;
                    const int fy = topLeft.y() + y + dy;
                    if (fx >= 0 && fy >= 0 && fx < kFaceWidth && fy < kFaceHeight) {
                        taken_[static_cast<std::size_t>(fy * kFaceWidth + fx)] = 1;
                    }
                }
            }
        }
    }
}

void SegmentSheet::reserve(const QImage& picture, QPoint topLeft) {
    claim(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), topLeft);
}

void SegmentSheet::add(std::string name, const std::function<void(QPainter&)>& draw, Dense dense) {
    QImage layer = inkLayer(QSize(kFaceWidth, kFaceHeight), 1);
    drawInk(layer, QPoint(0, 0), QTransform(), draw);
    for (int y = 0; y < kFaceHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < kFaceWidth; ++x) {
            if (taken_[static_cast<std::size_t>(y * kFaceWidth + x)]) {
                line[x] = 0;
            }
        }
    }
    claim(layer, QPoint(0, 0));
    const QRect bounds = drawnBounds(layer);
    SkinPicture picture{std::move(name), bounds, {}};
    picture.images[0] = layer.copy(bounds).convertToFormat(QImage::Format_ARGB32);
    for (const int density : kDensities) {
        if (density > 1) {
            picture.images[static_cast<std::size_t>(density - 1)] =
                denseSegment(draw, picture.images[0], bounds, density, dense);
        }
    }
    segments_.push_back(std::move(picture));
}

QRect drawnBounds(const QImage& image) {
    // Read line by line in a format whose alpha is the top byte of each pixel.
    const bool alphaOnTop =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = alphaOnTop ? image : image.convertToFormat(QImage::Format_ARGB32);
    int left = pixels.width();
    int top = pixels.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace brelko::skin
