#include "desktop/drawing/qt_picture_loader.h"

#include "display/png_check.h"
#include "platform/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>

namespace brelko {

namespace {

// Caps what a decoder may allocate and how large a side may be, so a damaged or hostile header cannot
// exhaust memory.
constexpr int kAllocationLimitMb = 256;
constexpr int kMaxSide = 16384;

enum class Format { Bitmap, Png, Jpeg, Unknown };

Format formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) {
        return Format::Bitmap;
    }
    if (suffix == QLatin1String("png")) {
        return Format::Png;
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

const char* readerFormat(Format format) {
    switch (format) {
    case Format::Bitmap:
        return "bmp";
    case Format::Png:
        return "png";
    case Format::Jpeg:
        return "jpeg";
    case Format::Unknown:
        break;
    }
    return "";
}

bool saneSize(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide;
}

// Every pixel of the key colour becomes fully transparent.
QImage keyOut(QImage image, QRgb key) {
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

// The conversion works in place where it can, so a large picture is not held twice.
QtPicture::QtPicture(QImage image, PictureBudget::Claim claim, int density, Reload reload)
    : image_(std::move(image)), claim_(std::move(claim)), density_(std::max(density, 1)),
      reload_(std::move(reload)) {
    image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    width_ = image_.width() / density_;
    height_ = image_.height() / density_;
}

const QImage& QtPicture::image() const {
    if (std::exchange(released_, false)) {
        reloaded_ = reload_();
        if (const auto* picture = dynamic_cast<const QtPicture*>(reloaded_.get())) {
            image_ = picture->image();
        }
    }
    return image_;
}

bool QtPicture::releasePixels() const {
    if (!reload_ || image_.isNull()) {
        return false;
    }
    const bool freed = image_.isDetached();
    image_ = QImage();
    claim_.reset();
    reloaded_.reset();
    released_ = true;
    return freed;
}

PictureRef makeQtPicture(QImage image, PictureBudget::Claim claim, int density, QtPicture::Reload reload) {
    return std::make_shared<QtPicture>(std::move(image), std::move(claim), density, std::move(reload));
}

namespace {

// A reader of a picture file by the format its extension names, with the decoder's limits set; only a
// regular file is read, through a descriptor opened without blocking, so a FIFO or a device in a
// picture's place is refused instead of holding the program.
class PictureReader {
public:
    explicit PictureReader(const std::string& path) : format_(formatOf(QFile::decodeName(path.c_str()))) {
        if (format_ == Format::Unknown || (format_ == Format::Png && !pngFileChunksFit(path))) {
            return;
        }
        opened_.emplace(path);
        if (!opened_->isOpen() || !file_.open(opened_->descriptor(), QIODevice::ReadOnly)) {
            return;
        }
        reader_.setDevice(&file_);
        reader_.setFormat(readerFormat(format_));
        reader_.setAutoDetectImageFormat(false);
        reader_.setAllocationLimit(kAllocationLimitMb);
        open_ = true;
    }

    Format format() const { return format_; }
    // The size its header gives, empty for a file that cannot be read or tells no sane size.
    QSize size() {
        const QSize announced = open_ ? reader_.size() : QSize();
        return saneSize(announced) ? announced : QSize();
    }
    QImage read() { return reader_.read(); }

private:
    Format format_;
    std::optional<RegularFile> opened_;
    QFile file_;
    QImageReader reader_;
    bool open_ = false;
};

} // namespace

PictureRef QtPictureLoader::load(const std::string& path, bool transparent) {
    return loadAt(path, transparent, 1);
}

std::optional<PictureSize> QtPictureLoader::headerSize(const std::string& path) {
    const QSize size = PictureReader(path).size();
    return size.isEmpty() ? std::nullopt : std::optional(PictureSize{size.width(), size.height()});
}

PictureRef QtPictureLoader::loadAt(const std::string& path, bool transparent, int density) {
    PictureReader reader(path);
    const Format format = reader.format();
    // The picture's bytes are claimed as its header gives its size, before the decoder allocates them; a
    // header that tells no sane size, or a picture that decodes to more or fewer pixels (a turn by its
    // orientation aside), is damaged. A picture of a density has whole skin pixels.
    const QSize announced = reader.size();
    if (density < 1 || announced.isEmpty() || announced.width() % density != 0 ||
        announced.height() % density != 0) {
        return nullptr;
    }
    PictureBudget::Claim claim = budget_.claim(decodedBytes(announced.width(), announced.height()));
    if (!claim) {
        return nullptr;
    }
    QImage image = reader.read();
    if (image.isNull() ||
        decodedBytes(image.width(), image.height()) != decodedBytes(announced.width(), announced.height()) ||
        (density > 1 && image.size() != announced)) {
        return nullptr;
    }
    // A PNG brings its own alpha (a colour key already read as alpha); the others start opaque.
    // A transparent bitmap keys out the colour of its bottom-left pixel; a two-colour one keys out white.
    const bool twoColour = image.depth() == 1;
    if (format != Format::Png) {
        image.convertTo(QImage::Format_RGB32);
    }
    if (format == Format::Bitmap && transparent) {
        const QRgb key = twoColour ? qRgb(255, 255, 255) : image.pixel(0, image.height() - 1);
        image = keyOut(std::move(image), key);
    }
    return makeQtPicture(std::move(image), std::move(claim), density,
                         [this, path, transparent, density] { return loadAt(path, transparent, density); });
}

// A 10 x 10 red square inside a one-pixel black outline. A transparent image keys out the outline's
// black, the colour of its bottom-left pixel, so only the 8 x 8 red shows.
PictureRef QtPictureLoader::placeholder(bool transparent) {
    constexpr int kSize = 10;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 1; y < kSize - 1; ++y) {
        for (int x = 1; x < kSize - 1; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return makeQtPicture(transparent ? keyOut(std::move(image), qRgb(0, 0, 0)) : std::move(image));
}

} // namespace brelko
