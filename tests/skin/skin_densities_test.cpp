#include "tests/skin/generated_skin.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace brelko::testing {
namespace {

namespace fs = std::filesystem;

QString pathOf(const fs::path& path) {
    return QString::fromStdString(path.string());
}

QImage picture(const fs::path& path) {
    return QImage(pathOf(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The 1x pictures below a folder, by their paths in it: every picture without a density in its name.
std::vector<std::string> oneXPictures(const fs::path& root, const QString& folder) {
    std::vector<std::string> files;
    QDirIterator it(pathOf(root / folder.toStdString()), {"*.png", "*.bmp", "*.jpg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(pathOf(root)).relativeFilePath(it.next());
        if (!file.contains('@')) {
            files.push_back(file.toStdString());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// NAME@Nx.EXT beside NAME.EXT, a bitmap's as PNG.
std::string denseName(const std::string& file, int density) {
    const std::size_t dot = file.rfind('.');
    const std::string extension = file.substr(dot);
    return file.substr(0, dot) + "@" + std::to_string(density) + "x" +
           (extension == ".bmp" ? ".png" : extension);
}

std::string pixelHash(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y) {
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4));
    }
    return hash.result().toHex().left(32).toStdString();
}

// The picture reduced by a whole factor, each pixel the mean of its block (premultiplied).
QImage reduced(const QImage& dense, int factor) {
    QImage small(dense.width() / factor, dense.height() / factor, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = dense.pixel(x * factor + dx, y * factor + dy);
                    sum[0] += qAlpha(p);
                    sum[1] += qRed(p);
                    sum[2] += qGreen(p);
                    sum[3] += qBlue(p);
                }
            }
            const int n = factor * factor;
            small.setPixel(x, y,
                           qRgba((sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n,
                                 (sum[0] + n / 2) / n));
        }
    }
    return small;
}

// The mean difference of the channels between two pictures of one size, on 0..255.
double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                     std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (4.0 * a.width() * a.height());
}

// A picture's ink in skin pixels: how much (the alpha summed, a skin pixel fully inked counting 1) and
// its middle.
struct Ink {
    double amount;
    QPointF middle;
};
Ink inkOf(const QImage& picture, int density) {
    double amount = 0;
    QPointF sum;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double alpha = qAlpha(picture.pixel(x, y)) / 255.0;
            amount += alpha;
            sum += alpha * QPointF(x + 0.5, y + 0.5);
        }
    }
    return {amount / (density * density), sum / amount / density};
}

bool isHintedWord(const std::string& file) {
    for (const char* word :
         {"game_a", "game_b", "time_1", "time_2", "time_am", "time_pm", "alarm", "chrono", "date"}) {
        if (file == std::string("Graphics/Skin/im_panel_") + word + ".png") {
            return true;
        }
    }
    return false;
}

class SkinDensities : public ::testing::Test {
protected:
    const GeneratedSkin& skin = GeneratedSkin::shared();
    void SetUp() override { ASSERT_TRUE(skin.ok()); }
};

TEST_F(SkinDensities, TheOneXPicturesAndIconsAreTheArtAsItWas) {
    std::ifstream list(BRELKO_SKIN_PICTURES_1X);
    ASSERT_TRUE(list) << BRELKO_SKIN_PICTURES_1X;
    std::map<std::string, std::string> expected;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') {
            std::istringstream fields(line);
            std::string hash;
            std::string file;
            fields >> hash >> file;
            expected[file] = hash;
        }
    }
    std::vector<std::string> files = oneXPictures(skin.root(), "Graphics");
    for (const std::string& icon : oneXPictures(skin.root(), "icons")) {
        if (icon != "icons/512.png") { // the page's largest icon is drawn from the 2x device now
            files.push_back(icon);
        }
    }
    ASSERT_EQ(files.size(), expected.size());
    for (const std::string& file : files) {
        ASSERT_TRUE(expected.count(file)) << file << " is new";
        EXPECT_EQ(pixelHash(QImage(pathOf(skin.root() / file))), expected[file])
            << file << " changed; its line is: " << pixelHash(QImage(pathOf(skin.root() / file))) << " "
            << file;
    }
}

// Every picture at 2x, 3x and 4x is exactly that many times the 1x picture and, reduced again, the 1x
// picture within a small difference: the same picture, not another one or one moved by a pixel. The
// LCD's printed words are compared by their ink instead, its amount and its middle: at 1x their 9 px
// letters are fully hinted, strokes snapped to whole pixels, while the higher densities show the
// letters' true shapes.
TEST_F(SkinDensities, EveryPictureComesAtEveryDensityAsTheSamePicture) {
    const std::vector<std::string> files = oneXPictures(skin.root(), "Graphics");
    ASSERT_GT(files.size(), 80u);
    for (const std::string& file : files) {
        const QImage oneX = picture(skin.root() / file);
        for (int density = 2; density <= 4; ++density) {
            const std::string name = denseName(file, density);
            const QImage dense = picture(skin.root() / name);
            ASSERT_FALSE(dense.isNull()) << name;
            ASSERT_EQ(dense.size(), oneX.size() * density) << name;
            if (isHintedWord(file)) {
                const Ink word = inkOf(oneX, 1);
                const Ink drawn = inkOf(dense, density);
                EXPECT_NEAR(drawn.amount / word.amount, 1.0, 0.15) << name;
                EXPECT_NEAR(drawn.middle.x(), word.middle.x(), 0.5) << name;
                EXPECT_NEAR(drawn.middle.y(), word.middle.y(), 0.5) << name;
            } else {
                EXPECT_LT(meanDifference(reduced(dense, density), oneX), 3.0) << name;
            }
        }
    }
}

// The share of a segment's pixels that are partly inked: its edges. Drawn anew at a higher density the
// edge stays about one pixel wide while the segment grows, so the share falls with the density; an
// enlarged 1x picture would keep it.
double edgeShare(const GeneratedSkin& skin, int density) {
    long edge = 0;
    long inked = 0;
    for (const std::string& file : oneXPictures(skin.root(), "Graphics/Skin")) {
        if (file.find("/im_panel_") == std::string::npos && file.find("/im_item_") == std::string::npos) {
            continue;
        }
        const QImage segment = picture(skin.root() / (density == 1 ? file : denseName(file, density)));
        for (int y = 0; y < segment.height(); ++y) {
            for (int x = 0; x < segment.width(); ++x) {
                const int alpha = qAlpha(segment.pixel(x, y));
                edge += alpha > 0 && alpha < 255;
                inked += alpha > 0;
            }
        }
    }
    return double(edge) / double(inked);
}

TEST_F(SkinDensities, SegmentEdgesGetSharperWithTheDensity) {
    const double oneX = edgeShare(skin, 1);
    for (int density = 2; density <= 4; ++density) {
        EXPECT_LT(edgeShare(skin, density), oneX * 1.4 / density) << density;
    }
}

// The device stands on the key colour with no half-clear pixel at any density, so the window's outline
// steps by one screen pixel where the 2x, 3x or 4x picture is shown.
TEST_F(SkinDensities, TheDeviceOutlineIsWholePixelsAtEveryDensity) {
    for (const char* file :
         {"im_background.png", "im_background@2x.png", "im_background@3x.png", "im_background@4x.png"}) {
        const QImage device(pathOf(skin.root() / "Graphics/Skin" / file));
        ASSERT_FALSE(device.isNull()) << file;
        int clear = 0;
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const QRgb pixel = device.pixel(x, y);
                ASSERT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << file << " at " << x << "," << y;
                clear += qAlpha(pixel) == 0;
            }
        }
        EXPECT_GT(clear, 0) << file;
    }
}

// A pictogram's 2x icon is the pictogram at twice the size; a face's is the face at twice the size. The
// 64 px pictogram's 2x stays the pictogram, not the 128 px face.
TEST_F(SkinDensities, EachIconAtTwiceTheDensityIsTheSameIconLarger) {
    const auto icon = [&](const std::string& name) { return QImage(pathOf(skin.icons() / (name + ".png"))); };
    for (const auto& [dense, larger] : std::vector<std::pair<std::string, std::string>>{
             {"16@2x", "32"}, {"24@2x", "48"}, {"32@2x", "64"}, {"128@2x", "256"}}) {
        ASSERT_FALSE(icon(dense).isNull()) << dense;
        EXPECT_EQ(pixelHash(icon(dense)), pixelHash(icon(larger))) << dense << " is not " << larger;
    }
    const QImage pictogram = icon("64@2x");
    ASSERT_EQ(pictogram.size(), QSize(128, 128));
    EXPECT_NE(pixelHash(pictogram), pixelHash(icon("128")));
    EXPECT_EQ(icon("256@2x").size(), QSize(512, 512));
}

} // namespace
} // namespace brelko::testing
