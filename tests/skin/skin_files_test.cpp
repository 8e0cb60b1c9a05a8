#include "platform/program_identity.h"
#include "tests/skin/generated_skin.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace brelko::testing {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = readAll(entry.path());
        }
    }
    return files;
}

class SkinFiles : public ::testing::Test {
protected:
    const GeneratedSkin& skin = GeneratedSkin::shared();
    void SetUp() override { ASSERT_TRUE(skin.ok()); }
    fs::path folder(const char* section, const char* key) const {
        return skin.root() / skin.config().readFolder(section, key, "");
    }
};

TEST_F(SkinFiles, TwoRunsGiveTheSameBytes) {
    const GeneratedSkin again;
    ASSERT_TRUE(again.ok());
    const auto first = tree(skin.root());
    const auto second = tree(again.root());
    EXPECT_GT(first.size(), 90u); // the pictures, pages, sounds and texts, not an empty run
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
}

TEST_F(SkinFiles, FullScreenBackdropAndLogoExist) {
    const fs::path backdrops = folder("Fullscreen", "BackdropDir");
    EXPECT_EQ(skin.config().readString("Fullscreen", "BackdropDir", ""), "Graphics\\Backdrops\\");
    const QImage backdrop(QString::fromStdString(
        (backdrops / skin.config().readString("Fullscreen", "BackdropFile", "")).string()));
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_GE(backdrop.width(), 1024);
    EXPECT_GE(backdrop.height(), 768);
    const QImage logo(QString::fromStdString(
        (backdrops / skin.config().readString("Fullscreen", "LogoFile", "")).string()));
    ASSERT_FALSE(logo.isNull());
    EXPECT_TRUE(logo.hasAlphaChannel());
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
}

// Each size fills its square up to rounded corners. The small ones are the pictogram on whole pixels:
// at 16 px one unit is one pixel, so the hero's ink and the LCD's glass lie exactly on their cells; the
// large ones show the device's LCD with its many segments.
TEST_F(SkinFiles, TheIconIsASquareAtEverySizeSharpWhenSmallDetailedWhenLarge) {
    const auto icon = [&](int size) {
        return QImage(QString::fromStdString((skin.icons() / (std::to_string(size) + ".png")).string()))
            .convertToFormat(QImage::Format_ARGB32);
    };
    // Pixels far from the pale glass and the red body: the LCD's ink.
    const auto inkPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qAlpha(pixel) == 255 && qRed(pixel) < 60 && qGreen(pixel) < 60 ? 1 : 0;
            }
        }
        return count;
    };
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage picture = icon(size);
        ASSERT_EQ(picture.size(), QSize(size, size));
        // The rounded corners leave the corner pixels clear but for the curve's edge.
        EXPECT_LT(qAlpha(picture.pixel(0, 0)), 16);
        EXPECT_LT(qAlpha(picture.pixel(size - 1, size - 1)), 16);
        for (const QPoint edge : {QPoint(0, size / 2), QPoint(size - 1, size / 2), QPoint(size / 2, 0),
                                  QPoint(size / 2, size - 1), QPoint(size / 2, size / 2)}) {
            EXPECT_EQ(qAlpha(picture.pixel(edge)), 255) << edge.x() << "," << edge.y();
        }
        EXPECT_GT(inkPixels(picture), size * size / 100);
    }
    const QImage small = icon(16);
    const QRgb glass = small.pixel(3, 3);
    const QRgb ink = small.pixel(6, 3); // the hero's head
    EXPECT_GT(qGreen(glass), 180);
    EXPECT_LT(qGreen(ink), 60);
    EXPECT_EQ(small.pixel(4, 5), ink); // an arm, a whole pixel of ink
    EXPECT_EQ(small.pixel(5, 3), glass);
    // The large icon shows far more of the LCD's segments than the pictogram's dozen and a half cells.
    EXPECT_GT(inkPixels(icon(256)), 40 * inkPixels(small));
}

TEST_F(SkinFiles, TheScalableIconIsAnSvgOfTheSquarePictogram) {
    QFile file(QString::fromStdString((skin.icons() / "scalable.svg").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    EXPECT_EQ(svg.attributes().value("viewBox"), QStringLiteral("0 0 16 16"));
    int shapes = 0;
    while (svg.readNextStartElement()) {
        EXPECT_EQ(svg.name(), QStringLiteral("rect"));
        ++shapes;
        svg.skipCurrentElement();
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GT(shapes, 10);
}

TEST_F(SkinFiles, EightManualPagesOfTheConfiguredSize) {
    EXPECT_EQ(skin.config().readString("Manual", "ManualDir", ""), "Graphics\\Manual\\");
    const int width = skin.config().readInteger("Manual", "ManualWidth", 0);
    const int height = skin.config().readInteger("Manual", "ManualHeight", 0);
    EXPECT_EQ(width, 415);
    EXPECT_EQ(height, 270);
    std::vector<QImage> pages;
    for (int page = 1; page <= 8; ++page) {
        const fs::path file = folder("Manual", "ManualDir") / (std::to_string(page) + ".bmp");
        ASSERT_EQ(readAll(file).substr(0, 2), "BM") << file;
        const QImage picture(QString::fromStdString(file.string()));
        ASSERT_EQ(picture.size(), QSize(width, height)) << page;
        for (const QImage& other : pages) {
            EXPECT_NE(picture, other) << page;
        }
        pages.push_back(picture);
    }
}

struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
    double milliseconds() const { return rate ? samples.size() * 1000.0 / rate : 0; }
};

template <typename T> T little(const std::string& bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    }
    return value;
}

Wav readWav(const fs::path& path) {
    const std::string bytes = readAll(path);
    Wav wav;
    if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " ||
        little<std::uint32_t>(bytes, 4) != bytes.size() - 8 || bytes.substr(36, 4) != "data" ||
        little<std::uint32_t>(bytes, 40) != bytes.size() - 44) {
        return wav;
    }
    wav.format = little<std::uint16_t>(bytes, 20);
    wav.channels = little<std::uint16_t>(bytes, 22);
    wav.rate = little<std::uint32_t>(bytes, 24);
    wav.bits = little<std::uint16_t>(bytes, 34);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(little<std::uint16_t>(bytes, at)));
    }
    return wav;
}

struct SoundCase {
    const char* file;
    double minMs;
    double maxMs;
};

TEST_F(SkinFiles, SoundsArePiezoBeepsThatFitTheirMoments) {
    // A tick sound must end before the next tick at the fastest speed, 380 ms.
    const SoundCase cases[] = {
        {"Got.wav", 40, 200},     {"Moveup.wav", 40, 200}, {"Movedown.wav", 40, 200},
        {"Start.wav", 800, 1500}, {"Miss.wav", 300, 900},  {"Gameover.wav", 1200, 1800},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Wav wav = readWav(skin.root() / "Sound" / c.file);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 22050u);
        EXPECT_EQ(wav.bits, 16);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_GE(wav.milliseconds(), c.minMs);
        EXPECT_LE(wav.milliseconds(), c.maxMs);
        int peak = 0;
        for (std::int16_t s : wav.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 6000) << "too quiet";
        // Faded at both ends, so the speaker does not click.
        EXPECT_LT(std::abs(wav.samples.front()), 500);
        EXPECT_LT(std::abs(wav.samples.back()), 500);
    }
}

TEST_F(SkinFiles, TheTwoTextsTellTheUserWhatTheyNeed) {
    const std::string readme = readAll(skin.root() / "Readme.txt");
    for (const char* needed : {"~/.config/Orvantis/Brelko50.conf", "$XDG_CONFIG_HOME", "Config.ini", "F12"}) {
        EXPECT_NE(readme.find(needed), std::string::npos) << needed;
    }
    std::istringstream whatsnew(readAll(skin.root() / "Whatsnew.txt"));
    std::string line;
    while (std::getline(whatsnew, line) && !line.starts_with("Version ")) {
    }
    EXPECT_TRUE(line.starts_with("Version 5.00")) << line;
}

} // namespace
} // namespace brelko::testing
