#include "desktop/drawing/qt_picture_loader.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

class QtPictureLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "qt_picture_loader_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }

    QtPictureLoaderTest() {
        static int serial = 0;
        dir_ = fs::temp_directory_path() /
               ("brelko-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir_);
    }
    ~QtPictureLoaderTest() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string save(const QImage& image, const std::string& name, const char* format) const {
        const std::string file = path(name);
        EXPECT_TRUE(image.save(QString::fromStdString(file), format)) << name;
        return file;
    }

    std::string writeBytes(const std::string& name, const QByteArray& bytes) const {
        const std::string file = path(name);
        QFile out(QString::fromStdString(file));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // The decoded pixels, unpremultiplied, of a picture the loader returned.
    static QImage pixels(const PictureRef& picture) {
        const auto* qt = dynamic_cast<const QtPicture*>(picture.get());
        EXPECT_NE(qt, nullptr);
        if (!qt) {
            return {};
        }
        EXPECT_EQ(qt->image().format(), QImage::Format_ARGB32_Premultiplied);
        return qt->image().convertToFormat(QImage::Format_ARGB32);
    }

    QtPictureLoader loader;

private:
    fs::path dir_;
};

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kClear = 0x00000000;

TEST_F(QtPictureLoaderTest, TransparentBitmapKeysOutTheBottomLeftColour) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, kBlack);
    image.setPixel(1, 0, kBlue);
    image.setPixel(2, 0, kWhite);
    image.setPixel(0, 1, kBlue); // bottom-left
    image.setPixel(1, 1, kWhite);
    image.setPixel(2, 1, kBlue);
    const std::string file = save(image, "keyed.bmp", "BMP");

    const QImage keyed = pixels(loader.load(file, true));
    ASSERT_EQ(keyed.size(), QSize(3, 2));
    EXPECT_EQ(keyed.pixel(0, 0), kBlack);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 0);
    EXPECT_EQ(keyed.pixel(2, 0), kWhite);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 1)), 0);
    EXPECT_EQ(keyed.pixel(1, 1), kWhite);
    EXPECT_EQ(qAlpha(keyed.pixel(2, 1)), 0);

    const QImage opaque = pixels(loader.load(file, false));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(opaque.pixel(x, y), image.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(QtPictureLoaderTest, TransparentTwoColourBitmapKeysOutWhite) {
    QImage image(2, 2, QImage::Format_Mono);
    image.setColorTable({kWhite, kBlack});
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 1);
    image.setPixel(0, 1, 1); // bottom-left is black, white is still the key
    image.setPixel(1, 1, 0);
    const QImage keyed = pixels(loader.load(save(image, "mono.bmp", "BMP"), true));
    ASSERT_EQ(keyed.size(), QSize(2, 2));
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), kBlack);
    EXPECT_EQ(keyed.pixel(0, 1), kBlack);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 1)), 0);
}

TEST_F(QtPictureLoaderTest, PngKeepsItsOwnAlphaWhetherMarkedTransparentOrNot) {
    QImage alpha(3, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, kClear);
    alpha.setPixel(1, 0, qRgba(255, 0, 0, 128));
    alpha.setPixel(2, 0, kBlue);
    const std::string alphaFile = save(alpha, "alpha.png", "PNG");

    QImage keyed(2, 1, QImage::Format_Indexed8); // a palette with a transparent entry (tRNS)
    keyed.setColorTable({qRgba(0, 255, 0, 0), kRed});
    keyed.setPixel(0, 0, 0);
    keyed.setPixel(1, 0, 1);
    const std::string keyedFile = save(keyed, "keyed.png", "PNG");

    for (bool transparent : {true, false}) {
        const QImage a = pixels(loader.load(alphaFile, transparent));
        ASSERT_EQ(a.size(), QSize(3, 1));
        EXPECT_EQ(qAlpha(a.pixel(0, 0)), 0) << transparent;
        EXPECT_NEAR(qAlpha(a.pixel(1, 0)), 128, 1) << transparent;
        EXPECT_NEAR(qRed(a.pixel(1, 0)), 255, 2) << transparent;
        EXPECT_EQ(a.pixel(2, 0), kBlue) << transparent;

        const QImage k = pixels(loader.load(keyedFile, transparent));
        ASSERT_EQ(k.size(), QSize(2, 1));
        EXPECT_EQ(qAlpha(k.pixel(0, 0)), 0) << transparent;
        EXPECT_EQ(k.pixel(1, 0), kRed) << transparent;
    }
}

TEST_F(QtPictureLoaderTest, JpegIsAlwaysOpaque) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 0));
    const std::string file = save(image, "photo.jpg", "JPEG");
    for (bool transparent : {true, false}) {
        const QImage decoded = pixels(loader.load(file, transparent));
        ASSERT_EQ(decoded.size(), QSize(8, 8));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(qAlpha(decoded.pixel(x, y)), 255) << x << "," << y;
            }
        }
    }
}

TEST_F(QtPictureLoaderTest, FormatIsChosenByTheExtensionInAnyCase) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(kBlue);
    struct Case {
        const char* name;
        const char* writtenAs;
        bool decodes;
    };
    const Case cases[] = {
        {"a.BMP", "BMP", true},  {"b.Png", "PNG", true},  {"c.JPEG", "JPEG", true},
        {"d.jpg", "JPEG", true}, {"e.gif", "PNG", false}, {"f.txt", "PNG", false},
        {"g", "PNG", false},     {"h.bmp", "PNG", false}, // another format's content under a picture
                                                          // extension
    };
    for (const Case& c : cases) {
        const PictureRef picture = loader.load(save(image, c.name, c.writtenAs), false);
        EXPECT_EQ(picture != nullptr, c.decodes) << c.name;
        if (picture) {
            EXPECT_EQ(picture->width(), 4) << c.name;
            EXPECT_EQ(picture->height(), 3) << c.name;
        }
    }
}

TEST_F(QtPictureLoaderTest, DamagedOrMissingFilesGiveNull) {
    const std::string files[] = {
        writeBytes("junk.png", QByteArray("this is not a picture at all")),
        writeBytes("junk.jpg", QByteArray(64, '\x55')),
        writeBytes("empty.bmp", QByteArray()),
        writeBytes("short.bmp", QByteArray("BM\x10\x00", 4)),
        path("absent.png"),
    };
    for (const std::string& file : files) {
        EXPECT_EQ(loader.load(file, true), nullptr) << file;
    }
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray bigEndian(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type) + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc32(body));
}

// An 8-bit PNG of the given colour type; extra chunks go between the header and the data.
QByteArray png(std::uint32_t width, std::uint32_t height, char colourType, const QByteArray& extra,
               const QByteArray& data) {
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray(1, '\x08') +
                              QByteArray(1, colourType) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + extra + chunk("IDAT", data) +
           chunk("IEND", QByteArray());
}

// The compressed data of one row holding one RGBA pixel.
const QByteArray kOnePixel("\x78\x9c\x63\x60\x00\x02\x00\x00\x05\x00\x01", 11);

// A PNG whose header claims the given size; its body holds the data of a 1 x 1 picture.
QByteArray pngHeader(std::uint32_t width, std::uint32_t height) {
    return png(width, height, '\x06', QByteArray(), kOnePixel);
}

TEST_F(QtPictureLoaderTest, PngColourKeyIsKeyedOutWhetherMarkedTransparentOrNot) {
    // Two RGB pixels, green then red, with a tRNS entry naming green.
    const QByteArray rows("\x78\x9c\x63\x60\xf8\x0f\x84\x0c\x00\x07\xff\x01\xff", 13);
    const QByteArray key = chunk("tRNS", QByteArray("\x00\x00\x00\xff\x00\x00", 6));
    const std::string file = writeBytes("rgbkey.png", png(2, 1, '\x02', key, rows));
    for (bool transparent : {true, false}) {
        const QImage image = pixels(loader.load(file, transparent));
        ASSERT_EQ(image.size(), QSize(2, 1));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << transparent;
        EXPECT_EQ(image.pixel(1, 0), kRed) << transparent;
    }
}

// Found by fuzzing: the PNG decoder allocated the 900 MB a text chunk claimed before it found the file
// ended. Such a file is refused before the decoder sees it.
TEST_F(QtPictureLoaderTest, PngWithAChunkClaimingMoreThanTheFileGivesNull) {
    QByteArray lying = bigEndian(908931366) + QByteArray("tEXtabc");
    EXPECT_EQ(loader.load(writeBytes("lying.png", png(1, 1, '\x06', lying, kOnePixel)), false), nullptr);
    EXPECT_NE(loader.load(writeBytes("text.png", png(1, 1, '\x06', chunk("tEXt", "a\0b"), kOnePixel)), false),
              nullptr)
        << "a text chunk that tells the truth is read";
}

TEST_F(QtPictureLoaderTest, AbsurdDimensionsGiveNull) {
    EXPECT_NE(loader.load(writeBytes("tiny.png", pngHeader(1, 1)), false), nullptr) << "the fixture is valid";
    EXPECT_EQ(loader.load(writeBytes("wide.png", pngHeader(100000, 100000)), false), nullptr);
    EXPECT_EQ(loader.load(writeBytes("big.png", pngHeader(16000, 16000)), false), nullptr);
}

// Every format's pictures claim their bytes while they live; one that does not fit in what is left gives
// null before it is decoded, and fits again once another has gone.
TEST_F(QtPictureLoaderTest, PicturesPastTheBudgetGiveNullUntilOthersGo) {
    QImage image(4, 5, QImage::Format_RGB32);
    image.fill(kBlue);
    for (const char* format : {"png", "bmp", "jpg"}) {
        const std::string file = save(image, std::string("budget.") + format, format);
        QtPictureLoader small(decodedBytes(4, 5) * 2);
        for (bool transparent : {false, true}) {
            PictureRef first = small.load(file, transparent);
            const PictureRef second = small.load(file, transparent);
            ASSERT_TRUE(first && second) << format;
            EXPECT_EQ(small.budget().used(), decodedBytes(4, 5) * 2) << format;
            EXPECT_EQ(small.load(file, transparent), nullptr) << format;
            EXPECT_EQ(small.budget().used(), decodedBytes(4, 5) * 2) << "a refused picture claims nothing";
            first.reset();
            EXPECT_NE(small.load(file, transparent), nullptr) << format;
        }
        EXPECT_EQ(small.budget().used(), 0) << format;
    }
    // A picture of one row more than the budget holds is refused, one that fills it exactly is not.
    QtPictureLoader budgeted(decodedBytes(100, 100));
    EXPECT_EQ(budgeted.load(save(QImage(100, 101, QImage::Format_RGB32), "large.png", "png"), false),
              nullptr);
    EXPECT_NE(budgeted.load(save(QImage(100, 100, QImage::Format_RGB32), "fits.png", "png"), false), nullptr);
}

// A picture decoded from a file can let its pixels and their claim go, keeping its size, and decodes the
// file again when it is drawn; a copy of its pixels held elsewhere keeps them, and a picture drawn in code
// keeps its own.
TEST_F(QtPictureLoaderTest, ADecodedPictureLetsItsPixelsGoAndDecodesItsFileAgainWhenDrawn) {
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 200, 255));
        }
    }
    const PictureRef picture = loader.loadAt(save(image, "body@2x.png", "png"), false, 2);
    ASSERT_NE(picture, nullptr);
    const auto& decoded = dynamic_cast<const QtPicture&>(*picture);
    EXPECT_EQ(loader.budget().used(), decodedBytes(6, 4));
    EXPECT_TRUE(decoded.releasePixels());
    EXPECT_EQ(loader.budget().used(), 0);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->density(), 2);
    EXPECT_EQ(pixels(picture), image);
    EXPECT_EQ(loader.budget().used(), decodedBytes(6, 4));

    const QImage held = decoded.image();
    EXPECT_FALSE(decoded.releasePixels());
    EXPECT_EQ(held.convertToFormat(QImage::Format_ARGB32), image);

    const PictureRef drawn = makeQtPicture(image);
    EXPECT_FALSE(dynamic_cast<const QtPicture&>(*drawn).releasePixels());
    EXPECT_EQ(pixels(drawn), image);
}

TEST_F(QtPictureLoaderTest, PlaceholderIsARedSquareWithABlackOutline) {
    for (bool transparent : {false, true}) {
        const QImage image = pixels(loader.placeholder(transparent));
        ASSERT_EQ(image.size(), QSize(10, 10));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool outline = x == 0 || y == 0 || x == 9 || y == 9;
                const QRgb expected = outline ? (transparent ? kClear : kBlack) : kRed;
                EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y << " transparent " << transparent;
            }
        }
    }
}

TEST_F(QtPictureLoaderTest, MakeQtPictureWrapsAnImageInTheDrawingFormat) {
    QImage image(5, 6, QImage::Format_RGB888);
    image.fill(Qt::green);
    const PictureRef picture = makeQtPicture(image);
    EXPECT_EQ(picture->width(), 5);
    EXPECT_EQ(picture->height(), 6);
    EXPECT_EQ(pixels(picture).pixel(2, 3), 0xff00ff00);
}

} // namespace
} // namespace brelko
