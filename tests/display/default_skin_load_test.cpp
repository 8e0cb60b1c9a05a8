#include "display/qt/qt_picture_loader.h"
#include "display/remembered_window.h"
#include "display/skin_loader.h"
#include "tests/support/recording_desktop.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace brelko {
namespace {

namespace fs = std::filesystem;

// The real decoder, counting every time it had to fall back to the placeholder.
class CountingLoader : public QtPictureLoader {
public:
    PictureRef placeholder(bool transparent) override {
        ++placeholders;
        return QtPictureLoader::placeholder(transparent);
    }
    int placeholders = 0;
};

class StubManual : public ManualFrame {
public:
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void setClientWidth(int w) override { width = w; }
    void setClientHeight(int h) override { height = h; }
    void placePageDisplay(int, int, int, int) override {}
    void setPage(int n, PictureRef picture, int, int) override { pages[n] = std::move(picture); }
    int width = 0;
    int height = 0;
    PictureRef pages[9];
};

// Every picture the default skin in the run folder names decodes, in both layouts and in the manual.
class DefaultSkinLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "default_skin_load_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    void SetUp() override {
        const char* run = std::getenv("BRELKO_RUN_DIR");
        if (!run || !fs::exists(fs::path(run) / "Config.ini")) {
            GTEST_SKIP() << "no default skin in the run folder";
        }
        runDir_ = run;
        previous_ = fs::current_path();
        fs::current_path(runDir_);
    }
    void TearDown() override {
        if (!previous_.empty()) {
            fs::current_path(previous_);
        }
    }
    SkinPaths paths() const { return {(runDir_ / "Config.ini").string()}; }

private:
    fs::path runDir_;
    fs::path previous_;
};

TEST_F(DefaultSkinLoad, EveryNamedPictureDecodes) {
    for (bool fullscreen : {false, true}) {
        Face face;
        RememberedWindow window;
        CountingLoader loader;
        test::RecordingDesktop desktop;
        Gfx_Load_Game_Skin(paths(), fullscreen, face, window, loader, desktop);
        EXPECT_EQ(loader.placeholders, 0) << "fullscreen " << fullscreen;
        EXPECT_TRUE(desktop.errors.empty());
        ASSERT_TRUE(face.image(ImageId::im_background).picture);
        EXPECT_EQ(face.image(ImageId::im_background).picture->width(),
                  window.width > 562 ? 562 : window.width);
        if (fullscreen) {
            EXPECT_TRUE(face.image(ImageId::im_backdrop).visible);
            EXPECT_TRUE(face.image(ImageId::im_backdrop).picture);
        }
    }
}

TEST_F(DefaultSkinLoad, EveryManualPageDecodes) {
    StubManual manual;
    CountingLoader loader;
    Gfx_Load_Manual_Pages(paths(), manual, loader);
    EXPECT_EQ(loader.placeholders, 0);
    for (int n = 1; n <= 8; ++n) {
        ASSERT_TRUE(manual.pages[n]) << n;
        EXPECT_GT(manual.pages[n]->width(), 10) << n;
    }
}

} // namespace
} // namespace brelko
