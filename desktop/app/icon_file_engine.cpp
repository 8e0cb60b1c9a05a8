#include "desktop/app/icon_file_engine.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace brelko {

QPixmap IconFileEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    if (files_.isEmpty() || size.isEmpty()) {
        return {};
    }
    const auto file = files_.lowerBound(std::max(size.width(), size.height()));
    // Only PNG files are read, without asking the image plugins what they are.
    QImageReader reader(file == files_.end() ? files_.last() : file.value(), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.width() > size.width() || image.height() > size.height()) {
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(image));
}

void IconFileEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QList<QSize> IconFileEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const int side : files_.keys()) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

} // namespace brelko
