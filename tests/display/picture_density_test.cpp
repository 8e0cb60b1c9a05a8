#include "display/picture_density.h"
#include "display/skin_loader.h"
#include "display/zoom.h"
#include "tests/support/recording_desktop.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;

TEST(PictureDensityTest, TheDensityIsTheDrawnFactorRoundedUpFromOneToFour) {
    const std::pair<double, int> cases[] = {{0.5, 1},  {1, 1}, {1.0000001, 1}, {1.25, 2}, {2, 2},
                                            {2.31, 3}, {3, 3}, {4.62, 4},      {9, 4}};
    for (const auto& [factor, density] : cases) {
        EXPECT_EQ(pictureDensity(factor), density) << factor;
    }
}

TEST(PictureDensityTest, ADensitysFileStandsBesideItsPictureInItsFormatOrAsPng) {
    EXPECT_EQ(densityFileName("Graphics/Skin/body.bmp", 2, false), "Graphics/Skin/body@2x.bmp");
    EXPECT_EQ(densityFileName("Graphics/Skin/body.bmp", 4, true), "Graphics/Skin/body@4x.png");
    EXPECT_EQ(densityFileName("/a.b/page", 3, false), "/a.b/page@3x");
    EXPECT_EQ(densityFileName("/a.b/page", 3, true), "/a.b/page@3x.png");
}

TEST(PictureDensityTest, SharpPixelsTakeTheLargestWholeFactorThatFits) {
    const struct {
        double factor;
        double ratio;
        double sharp;
    } cases[] = {{1, 1, 1},   {1.5, 1, 1},   {2.9999999, 1, 3}, {4.62, 1, 4},
                 {0.5, 1, 1}, {1.5, 2, 1.5}, {1, 1.5, 1 / 1.5}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(sharpFactor(c.factor, c.ratio), c.sharp) << c.factor << " at " << c.ratio;
    }
}

// A picture of a size and a density, named after its file.
class TaggedPicture : public Picture {
public:
    TaggedPicture(std::string file, int width, int height, int density)
        : file(std::move(file)), width_(width), height_(height), density_(density) {}
    int width() const override { return width_ / density_; }
    int height() const override { return height_ / density_; }
    int density() const override { return density_; }
    const std::string file;

private:
    int width_;
    int height_;
    int density_;
};

// Reads sizes from a table by file name and records every header read and every decode.
class SizedLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool transparent) override {
        return loadAt(path, transparent, 1);
    }
    PictureRef loadAt(const std::string& path, bool, int density) override {
        decoded.push_back(name(path) + " at " + std::to_string(density));
        const auto size = sizes.find(name(path));
        return size == sizes.end() ? nullptr
                                   : std::make_shared<TaggedPicture>(name(path), size->second.width,
                                                                     size->second.height, density);
    }
    std::optional<PictureSize> headerSize(const std::string& path) override {
        headersRead.push_back(name(path));
        const auto size = sizes.find(name(path));
        return size == sizes.end() ? std::nullopt : std::optional(size->second);
    }
    PictureRef placeholder(bool) override {
        return std::make_shared<TaggedPicture>("placeholder", 10, 10, 1);
    }

    static std::string name(const std::string& path) { return fs::path(path).filename().string(); }

    std::map<std::string, PictureSize> sizes;
    std::vector<std::string> decoded;
    std::vector<std::string> headersRead;
};

// A folder of files the loader's table gives sizes, made the current folder while the test runs.
class DensityFilesTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brelko-density-" + std::to_string(::getpid()));
        fs::create_directories(root / "Skin");
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    void file(const std::string& name, int width, int height) {
        std::ofstream(root / "Skin" / name) << "x";
        loader.sizes[name] = {width, height};
    }
    std::string at(const std::string& name) const { return (root / "Skin" / name).string(); }
    const TaggedPicture& tagged(const PictureRef& picture) const {
        return dynamic_cast<const TaggedPicture&>(*picture);
    }

    fs::path root;
    fs::path previous;
    SizedLoader loader;
};

TEST_F(DensityFilesTest, ADensitysOwnFileOfExactlyItsSizeServesIt) {
    file("body.bmp", 30, 20);
    file("body@2x.bmp", 60, 40);
    file("body@4x.png", 120, 80);
    const struct {
        int density;
        std::string file;
        int pictureDensity;
    } cases[] = {{2, "body@2x.bmp", 2}, {4, "body@4x.png", 4}, {3, "body.bmp", 1}};
    for (const auto& c : cases) {
        const PictureRef picture = loadPictureAt(loader, at("body.bmp"), true, c.density);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(tagged(picture).file, c.file) << c.density;
        EXPECT_EQ(picture->density(), c.pictureDensity);
        EXPECT_EQ(picture->width(), 30);
        EXPECT_EQ(picture->height(), 20);
    }
    // Only the file used was decoded.
    EXPECT_EQ(loader.decoded,
              (std::vector<std::string>{"body@2x.bmp at 2", "body@4x.png at 4", "body.bmp at 1"}));
}

TEST_F(DensityFilesTest, AtDensityOneNoOtherFileIsLookedAt) {
    file("body.png", 30, 20);
    file("body@2x.png", 60, 40);
    EXPECT_EQ(tagged(loadPictureAt(loader, at("body.png"), false, 1)).file, "body.png");
    EXPECT_TRUE(loader.headersRead.empty());
}

TEST_F(DensityFilesTest, ADensityFileOfAnotherSizeIsPassedOverWithOneLineNamingIt) {
    file("body.png", 30, 20);
    file("body@2x.png", 61, 40);
    testing::internal::CaptureStderr();
    const PictureRef picture = loadPictureAt(loader, at("body.png"), false, 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tagged(picture).file, "body.png");
    EXPECT_EQ(picture->density(), 1);
#ifndef __EMSCRIPTEN__
    // Under Node standard error is no file descriptor the test can capture; the page's build checks the
    // outcome only.
    EXPECT_EQ(said, "brelko: " + at("body@2x.png") + " is 61 x 40, not 2 times the 30 x 20 of " +
                        at("body.png") + ": that one is used\n");
#endif
    EXPECT_EQ(loader.decoded, std::vector<std::string>{"body.png at 1"});
}

TEST_F(DensityFilesTest, APngOfTheDensityServesWhenTheSameFormatIsWrongOrMissing) {
    file("page.bmp", 40, 30);
    file("page@3x.bmp", 40, 30);
    file("page@3x.png", 120, 90);
    testing::internal::CaptureStderr();
    EXPECT_EQ(tagged(loadPictureAt(loader, at("page.bmp"), false, 3)).file, "page@3x.png");
    const std::string said = testing::internal::GetCapturedStderr();
#ifndef __EMSCRIPTEN__
    EXPECT_NE(said.find("page@3x.bmp is 40 x 30"), std::string::npos);
#endif
}

TEST_F(DensityFilesTest, WithoutItsOwnPictureADensityFileIsNothing) {
    file("body@2x.png", 60, 40);
    EXPECT_EQ(loadPictureAt(loader, at("body.png"), false, 2), nullptr);
    EXPECT_TRUE(loader.decoded.empty());
}

// A window of a zoom and a scale factor that keeps the layout it is given.
class DenseWindow : public WindowFrame {
public:
    int screenWidth() const override { return 1920; }
    int screenHeight() const override { return 1080; }
    int zoom() const override { return zoomChoice; }
    double pixelRatio() const override { return ratio; }
    bool sharpPixels() const override { return sharp; }
    void applyLayout(const SkinLayout& given) override { layout = given; }

    int zoomChoice = 100;
    double ratio = 1;
    bool sharp = false;
    SkinLayout layout;
};

TEST_F(DensityFilesTest, TheSkinIsComposedAtTheDensityItsSizeNeedsWhenItBringsPicturesOfIt) {
    std::ofstream(root / "Config.ini") << "[Common]\nGameWidth=30\nGameHeight=20\n"
                                          "[Image1]\nFilename=body.png\nWidth=30\nHeight=20\n"
                                          "[Image18]\nFilename=game_a.png\nLeft=2\nTop=2\nWidth=4\nHeight=2\n"
                                          "[VideoMode]\nTranspColor=$00ff00ff\n";
    fs::create_directories(root / "Graphics/Skin");
    const auto put = [&](const std::string& name, int width, int height) {
        std::ofstream(root / "Graphics/Skin" / name) << "x";
        loader.sizes[name] = {width, height};
    };
    put("body.png", 30, 20);
    put("game_a.png", 4, 2);
    put("body@2x.png", 60, 40);
    const struct {
        int zoom;
        double ratio;
        bool sharp;
        int density;
        double factor;
    } cases[] = {
        {100, 1, false, 1, 1}, {150, 1, false, 2, 1.5}, {200, 1, false, 2, 2}, {100, 2, false, 2, 1},
        {300, 1, false, 1, 3}, {150, 1, true, 1, 1},    {300, 1, true, 1, 3},  {200, 1, true, 2, 2},
    };
    for (const auto& c : cases) {
        DenseWindow window;
        window.zoomChoice = c.zoom;
        window.ratio = c.ratio;
        window.sharp = c.sharp;
        Face face;
        test::RecordingDesktop desktop;
        loadGameSkin({(root / "Config.ini").string()}, false, face, window, loader, desktop);
        EXPECT_EQ(window.layout.density, c.density)
            << c.zoom << " % at " << c.ratio << (c.sharp ? " sharp" : "");
        EXPECT_DOUBLE_EQ(window.layout.zoomFactor, c.factor) << c.zoom;
        EXPECT_EQ(window.layout.sharp, c.sharp);
        // Positions stay in the skin's pixels, whatever picture serves.
        EXPECT_EQ(face.image(ImageId::im_background).picture->width(), 30);
        EXPECT_EQ(face.image(ImageId::im_background).picture->density(), c.density);
        EXPECT_EQ(face.image(ImageId::im_panel_game_a).picture->density(), 1);
    }
}

// Stretched over the screen, the backdrop comes at the density that gives every device pixel one of its
// own, here 3 for a 640 x 480 backdrop on 1920 x 1080, though the handheld at Fit needs 4; drawn at its own
// size, or on a screen of twice the pixels, it comes at the handheld's density.
TEST_F(DensityFilesTest, AStretchedBackdropComesAtTheDensityTheScreenNeeds) {
    fs::create_directories(root / "Graphics/Skin");
    fs::create_directories(root / "Graphics/Backdrops");
    const auto put = [&](const std::string& folder, const std::string& name, int width, int height) {
        std::ofstream(root / "Graphics" / folder / name) << "x";
        loader.sizes[name] = {width, height};
    };
    put("Skin", "body.png", 30, 20);
    put("Skin", "body@4x.png", 120, 80);
    put("Backdrops", "desk.jpg", 640, 480);
    for (const int density : {2, 3, 4}) {
        put("Backdrops", "desk@" + std::to_string(density) + "x.jpg", 640 * density, 480 * density);
    }
    const struct {
        bool stretch;
        double ratio;
        int density;
    } cases[] = {{true, 1, 3}, {false, 1, 4}, {true, 2, 4}};
    for (const auto& c : cases) {
        std::ofstream(root / "Config.ini") << "[Common]\nGameWidth=30\nGameHeight=20\n"
                                              "[Image1]\nFilename=body.png\nWidth=30\nHeight=20\n"
                                              "[Fullscreen]\nBackdropFile=desk.jpg\nBackdropStretch="
                                           << (c.stretch ? 1 : 0) << "\n";
        DenseWindow window;
        window.zoomChoice = kZoomFit;
        window.ratio = c.ratio;
        Face face;
        test::RecordingDesktop desktop;
        loadGameSkin({(root / "Config.ini").string()}, true, face, window, loader, desktop);
        EXPECT_EQ(window.layout.density, 4) << c.stretch << " at " << c.ratio;
        const Image& backdrop = face.image(ImageId::im_backdrop);
        ASSERT_TRUE(backdrop.picture);
        EXPECT_EQ(backdrop.picture->density(), c.density) << c.stretch << " at " << c.ratio;
        EXPECT_EQ(backdrop.picture->width(), 640);
        EXPECT_EQ(backdrop.stretch, c.stretch);
    }
}

// A window of 8192 x 8192 skin pixels at a scale factor of 2 is held to the device pixels a window may
// have, a third of its size: it shows fewer than one device pixel a skin pixel, so its pictures come at
// 1x, not at the 2x its zoom times the factor would take, which would compose it in 1 GiB.
TEST_F(DensityFilesTest, AWindowHeldWithinItsBoundsComesAtTheDensityItShows) {
    std::ofstream(root / "Config.ini") << "[Common]\nGameWidth=8192\nGameHeight=8192\n"
                                          "[Image1]\nFilename=body.png\nWidth=8192\nHeight=8192\n";
    fs::create_directories(root / "Graphics/Skin");
    for (const auto& [name, side] : {std::pair{"body.png", 8192}, std::pair{"body@2x.png", 16384}}) {
        std::ofstream(root / "Graphics/Skin" / name) << "x";
        loader.sizes[name] = {side, side};
    }
    DenseWindow window;
    window.ratio = 2;
    Face face;
    test::RecordingDesktop desktop;
    loadGameSkin({(root / "Config.ini").string()}, false, face, window, loader, desktop);
    EXPECT_EQ(window.layout.density, 1);
    EXPECT_EQ(loader.decoded, std::vector<std::string>{"body.png at 1"});
}

} // namespace
} // namespace brelko
