#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/sdl/sdl_sound_library.h"
#include "display/remembered_window.h"
#include "display/skin_loader.h"
#include "host/manual_clock.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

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

// A copy of the skin as a desktop whose names ignore case may leave it: every folder in lower case and
// every file in upper case, while Config.ini still names them as "Graphics\Skin\", "im_item_11.png"
// and "Sound/Gameover.wav".
fs::path copyInOtherCase(const fs::path& run, const fs::path& copy) {
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* name : {"Config.ini", "Graphics", "Sound", "Readme.txt", "Whatsnew.txt"}) {
        fs::copy(run / name, copy / name, fs::copy_options::recursive);
    }
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
        entries.push_back(entry.path());
    }
    // The deepest names first, so a folder is renamed after everything in it.
    std::sort(entries.rbegin(), entries.rend());
    for (const fs::path& entry : entries) {
        std::string name = entry.filename().string();
        const bool folder = fs::is_directory(entry);
        std::transform(name.begin(), name.end(), name.begin(),
                       [folder](unsigned char c) { return folder ? std::tolower(c) : std::toupper(c); });
        fs::rename(entry, entry.parent_path() / name);
    }
    return copy;
}

// Every picture and sample the default skin names loads, in both layouts, in the manual and through the
// sound output: from the run folder, and from a copy whose names on the disk are in another case.
class DefaultSkinLoad : public ::testing::TestWithParam<bool> {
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
        if (GetParam()) {
            copy_ = fs::temp_directory_path() / ("brelko-other-case-" + std::to_string(getpid()));
            runDir_ = copyInOtherCase(run, copy_);
        }
        previous_ = fs::current_path();
        fs::current_path(runDir_);
    }
    void TearDown() override {
        if (!previous_.empty()) {
            fs::current_path(previous_);
        }
        if (!copy_.empty()) {
            fs::remove_all(copy_);
        }
    }
    SkinPaths paths() const { return {(runDir_ / "Config.ini").string()}; }

private:
    fs::path runDir_;
    fs::path previous_;
    fs::path copy_;
};

TEST_P(DefaultSkinLoad, EveryNamedPictureDecodes) {
    for (bool fullscreen : {false, true}) {
        Face face;
        RememberedWindow window;
        CountingLoader loader;
        test::RecordingDesktop desktop;
        loadGameSkin(paths(), fullscreen, face, window, loader, desktop);
        EXPECT_EQ(loader.placeholders, 0) << "fullscreen " << fullscreen;
        EXPECT_TRUE(desktop.errors.empty());
        ASSERT_TRUE(face.image(ImageId::im_background).picture);
        EXPECT_EQ(face.image(ImageId::im_background).picture->width(),
                  window.layout.width > 562 ? 562 : window.layout.width);
        if (fullscreen) {
            EXPECT_TRUE(face.image(ImageId::im_backdrop).visible);
            EXPECT_TRUE(face.image(ImageId::im_backdrop).picture);
        }
    }
}

TEST_P(DefaultSkinLoad, EveryManualPageDecodes) {
    StubManual manual;
    CountingLoader loader;
    loadManualPages(paths(), manual, loader);
    EXPECT_EQ(loader.placeholders, 0);
    for (int n = 1; n <= 8; ++n) {
        ASSERT_TRUE(manual.pages[n]) << n;
        EXPECT_GT(manual.pages[n]->width(), 10) << n;
    }
}

TEST_P(DefaultSkinLoad, EverySampleLoads) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::MemoryTextStore store;
    Settings settings{store};
    test::RecordingDesktop desktop;
    SdlSoundLibrary library;
    ManualClock clock;
    SoundOutput sound(library, settings, desktop, clock);
    sound.choose(SoundChoice::SoundServer);
    EXPECT_TRUE(sound.openOutput());
    for (int sample = 0; sample < SampleCount; ++sample) {
        EXPECT_NE(sound.sample(static_cast<SampleId>(sample)), nullptr) << sample;
    }
    EXPECT_TRUE(desktop.errors.empty());
    sound.closeOutput();
    unsetenv("SDL_AUDIODRIVER");
}

INSTANTIATE_TEST_SUITE_P(Folders, DefaultSkinLoad, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "NamesInAnotherCase" : "RunFolder";
                         });

} // namespace
} // namespace brelko
