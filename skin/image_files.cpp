#include "skin/image_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace brelko::skin {

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dots per inch
constexpr int kJpegQuality = 90;

bool makeFolderFor(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

bool writeImage(const QString& path, const QImage& image) {
    if (!makeFolderFor(path)) {
        return false;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImage picture = image;
    if (suffix != "png") {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    QImageWriter writer(path, suffix.toLatin1());
    if (suffix == "jpg") {
        writer.setQuality(kJpegQuality);
        writer.setOptimizedWrite(true);
    }
    return writer.write(picture);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return makeFolderFor(path) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace brelko::skin
