#include "display/layout_bounds.h"
#include "display/skin_loader.h"
#include "display/zoom.h"
#include "platform/ini_file.h"
#include "tests/support/fake_picture.h"
#include "tests/support/recording_desktop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;
using test::FakePicture;

constexpr const char* kPlaceholder = "placeholder";
constexpr const char* kPlaceholderTransparent = "placeholder-transparent";

// Hands out pictures tagged with the file's name, sized as configured; files listed as undecodable give
// null, like a damaged file.
class RecordingLoader : public PictureLoader {
public:
    struct Load {
        std::string path;
        bool transparent;
    };

    PictureRef load(const std::string& path, bool transparent) override {
        loads.push_back({path, transparent});
        const std::string name = fs::path(path).filename().string();
        if (undecodable.count(name)) {
            return nullptr;
        }
        const auto size = sizes.find(name);
        return size == sizes.end() ? FakePicture::make(1, 1, name)
                                   : FakePicture::make(size->second.first, size->second.second, name);
    }
    PictureRef placeholder(bool transparent) override {
        return FakePicture::make(10, 10, transparent ? kPlaceholderTransparent : kPlaceholder);
    }

    std::vector<Load> loads;
    std::map<std::string, std::pair<int, int>> sizes;
    std::set<std::string> undecodable;
};

struct WindowState {
    int screenW = 1024;
    int screenH = 768;
    int clientW = 562; // as the window is defined, before any skin
    int clientH = 374;
    std::uint32_t background = 0x00ffffff;
    std::uint32_t transparentColor = 0x00ffffff;
    bool transparentOn = true;
    bool operator==(const WindowState&) const = default;
};

class FakeWindow : public WindowFrame, public WindowState {
public:
    int screenWidth() const override { return screenW; }
    int screenHeight() const override { return screenH; }
    int availableWidth() const override { return availableW > 0 ? availableW : screenW; }
    int availableHeight() const override { return availableH > 0 ? availableH : screenH; }
    int zoom() const override { return zoomChoice; }
    void applyLayout(const SkinLayout& layout) override {
        ++layouts;
        clientW = layout.width;
        clientH = layout.height;
        zoomFactor = layout.zoomFactor;
        zoomInUse = layout.zoom;
        zoomChoices = layout.zoomChoices;
        background = layout.background;
        transparentColor = layout.transparentColor;
        transparentOn = layout.transparent;
    }
    const WindowState& state() const { return *this; }

    int zoomChoice = 100;
    // The screen less the desktop's panels; 0 for the whole screen.
    int availableW = 0;
    int availableH = 0;
    double zoomFactor = 0; // none set
    int zoomInUse = -1;
    std::vector<int> zoomChoices;
    int layouts = 0;
};

// Remembers whether the error box had been shown when termination was requested.
class OrderedDesktop : public test::RecordingDesktop {
public:
    void requestTermination() override {
        errorsBeforeTermination = static_cast<int>(errors.size());
        RecordingDesktop::requestTermination();
    }
    int errorsBeforeTermination = -1;
};

// A fresh folder made the current directory for the test, so relative skin folders resolve into it.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        root_ = fs::temp_directory_path() /
                ("brelko-gfx-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(root_);
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    ~TempFolder() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& root() const { return root_; }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    void write(const std::string& relative, const std::string& text) const {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void touch(const std::string& relative) const { write(relative, "x"); }

private:
    fs::path root_;
    fs::path previous_;
};

std::string section(int n, const std::string& file, int left, int top, int width, int height) {
    std::string text = "[Image" + std::to_string(n) + "]\r\n";
    if (!file.empty()) {
        text += "Filename=" + file + "\r\n";
    }
    return text + "Left=" + std::to_string(left) + "\r\nTop=" + std::to_string(top) +
           "\r\nWidth=" + std::to_string(width) + "\r\nHeight=" + std::to_string(height) + "\r\n";
}

// The device's picture, a file every test folder holds and that decodes.
constexpr const char* kBody = "body.bmp";

// Every image section N at N, 2N with size N x N + 1; only the first names a picture, the device's.
std::string allImageSections() {
    std::string text;
    for (int n = 1; n <= 92; ++n) {
        text += section(n, n == 1 ? kBody : "", n, 2 * n, n, n + 1);
    }
    return text;
}

// The device's picture over the whole game area, for a load that looks at other things.
std::string bodySection() {
    return section(1, kBody, 0, 0, 562, 374);
}

class GfxLoad : public ::testing::Test {
protected:
    GfxLoad() { folder.touch("Graphics/Skin/" + std::string(kBody)); }

    void writeConfig(const std::string& text) const { folder.write("Config.ini", text); }
    void load(bool fullscreen) {
        loadGameSkin({folder.path("Config.ini")}, fullscreen, face, window, loader, desktop);
    }
    const Image& image(ImageId id) const { return face.image(id); }
    std::string tag(ImageId id) const { return FakePicture::tagOf(face.image(id).picture); }
    std::string skinPath(const std::string& file) const { return folder.path("Graphics/Skin/" + file); }
    // Whether the named file was first loaded for a transparent image; nothing when it was not loaded.
    std::optional<bool> transparencyOf(const std::string& file) const {
        const auto found = std::find_if(loader.loads.begin(), loader.loads.end(), [&file](const auto& l) {
            return fs::path(l.path).filename() == file;
        });
        return found == loader.loads.end() ? std::nullopt : std::optional<bool>(found->transparent);
    }

    TempFolder folder;
    Face face;
    FakeWindow window;
    RecordingLoader loader;
    OrderedDesktop desktop;
};

TEST_F(GfxLoad, TheWindowIsHandedTheWholeLayoutOncePerLoadAfterTheImagesArePlaced) {
    writeConfig("[Common]\r\nGameWidth=300\r\nGameHeight=200\r\n" + allImageSections());
    for (const bool fullscreen : {false, true, false}) {
        const int before = window.layouts;
        load(fullscreen);
        EXPECT_EQ(window.layouts, before + 1) << fullscreen;
    }
    EXPECT_EQ(image(ImageId::im_backdrop).rect, (Rect{0, 0, window.clientW, window.clientH}));
    EXPECT_EQ(window.clientW, 300);
}

TEST_F(GfxLoad, CentredFullScreenMovesEveryImageAndCoversTheScreen) {
    writeConfig("[Common]\r\nGameWidth=562\r\nGameHeight=374\r\n[Fullscreen]\r\nGameOffsetX=Center\r\n"
                "GameOffsetY=Center\r\nBgColor=$00102030\r\n" +
                allImageSections());
    load(true);
    for (int n = 1; n <= 92; ++n) {
        const ImageId id = kSkinImageTable[n - 1];
        EXPECT_EQ(image(id).rect, (Rect{n + 231, 2 * n + 197, n, n + 1})) << imageName(id);
    }
    EXPECT_EQ(window.clientW, 1024);
    EXPECT_EQ(window.clientH, 768);
    EXPECT_EQ(window.background, 0x00102030u);
    EXPECT_FALSE(window.transparentOn);
    EXPECT_EQ(image(ImageId::im_backdrop).rect, (Rect{0, 0, 1024, 768}));
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_FALSE(desktop.terminated);
}

TEST_F(GfxLoad, FullScreenOffsets) {
    struct Case {
        int screenWidth;
        int screenHeight;
        const char* offsetX;
        const char* offsetY;
        int x;
        int y;
    };
    const Case cases[] = {
        {1024, 768, "Center", "Center", 231, 197}, {1024, 768, "0", "0", 231, 197}, // 0 centres like "Center"
        {1024, 768, "-10", "12", -10, 12},                                          // other integers are used
        {1024, 768, "$10", "0x20", 16, 32},                                         // hexadecimal
        {1024, 768, "left", "", 231, 197},                                          // any other text centres
        {1025, 769, "Center", "Center", 231, 197}, // odd difference: truncated
        {500, 300, "Center", "Center", -31, -37},  // game larger than the screen
        {501, 301, "Center", "Center", -30, -36},  // negative odd: truncated toward zero
    };
    for (const Case& c : cases) {
        window.screenW = c.screenWidth;
        window.screenH = c.screenHeight;
        writeConfig(std::string("[Fullscreen]\r\nGameOffsetX=") + c.offsetX + "\r\nGameOffsetY=" + c.offsetY +
                    "\r\n" + section(1, kBody, 10, 20, 30, 40));
        load(true);
        EXPECT_EQ(image(ImageId::im_background).rect, (Rect{10 + c.x, 20 + c.y, 30, 40}))
            << c.offsetX << " " << c.offsetY << " on " << c.screenWidth << "x" << c.screenHeight;
        // A missing section gives a 0 x 0 rectangle at the offset.
        EXPECT_EQ(image(kSkinImageTable[49]).rect, (Rect{c.x, c.y, 0, 0})) << c.offsetX;
    }
}

// At Fit on 1920 x 1080 the screen is 832 x 468 skin pixels: the window shows them at 864 / 374, the
// game area in their middle.
TEST_F(GfxLoad, ZoomedFullScreenIsLaidOutOnTheScreenAsTheSkinsPixelsSeeIt) {
    struct Case {
        int zoom;
        int clientW;
        int clientH;
        int x;
        int y;
        double factor;
    };
    const Case cases[] = {
        {kZoomFit, 832, 468, 135, 47, 864.0 / 374},
        {200, 960, 540, 199, 83, 2},
        {100, 1920, 1080, 679, 353, 1}, // today's layout
    };
    for (const Case& c : cases) {
        window.screenW = 1920;
        window.screenH = 1080;
        window.zoomChoice = c.zoom;
        writeConfig("[Common]\r\nGameWidth=562\r\nGameHeight=374\r\n" + section(1, kBody, 10, 20, 30, 40));
        load(true);
        EXPECT_NEAR(window.zoomFactor, c.factor, 1e-9) << c.zoom;
        EXPECT_EQ(window.clientW, c.clientW) << c.zoom;
        EXPECT_EQ(window.clientH, c.clientH) << c.zoom;
        EXPECT_EQ(image(ImageId::im_background).rect, (Rect{10 + c.x, 20 + c.y, 30, 40})) << c.zoom;
        EXPECT_EQ(image(ImageId::im_backdrop).rect, (Rect{0, 0, c.clientW, c.clientH})) << c.zoom;
    }
}

TEST_F(GfxLoad, AWindowShowsTheSkinAtItsZoomAndNeverAtFit) {
    writeConfig("[Common]\r\nGameWidth=562\r\nGameHeight=374\r\n" + bodySection());
    window.screenW = 1920;
    window.screenH = 1200;
    window.zoomChoice = 300;
    load(false);
    EXPECT_EQ(window.zoomFactor, 3);
    EXPECT_EQ(window.clientW, 562);
    EXPECT_EQ(window.clientH, 374);
    window.zoomChoice = kZoomFit;
    load(false);
    EXPECT_EQ(window.zoomFactor, 1);
    EXPECT_EQ(window.zoomInUse, 100);
}

// A 562 x 374 window at 300 % is 1686 x 1122: on 1920 x 1080, or beside a panel on 1920 x 1200, the
// largest size that fits is shown and the larger ones are not offered; full screen, only the game area
// must fit the screen.
TEST_F(GfxLoad, ASizeThatDoesNotFitTheScreenShowsTheLargestThatDoes) {
    struct Case {
        bool fullscreen;
        int screenH;
        int availableH;
        int zoom;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {false, 1080, 0, 200, {100, 150, 200}},
        {false, 1200, 1100, 200, {100, 150, 200}},
        {false, 1200, 1122, 300, {100, 150, 200, 300}},
        {true, 1080, 0, kZoomFit, {100, 150, 200, kZoomFit}},
        {true, 1200, 1000, 300, {100, 150, 200, kZoomFit, 300}}, // the panels lie under a full screen
    };
    writeConfig("[Common]\r\nGameWidth=562\r\nGameHeight=374\r\n" + bodySection());
    for (const Case& c : cases) {
        window.screenW = 1920;
        window.screenH = c.screenH;
        window.availableH = c.availableH;
        window.zoomChoice = 300;
        load(c.fullscreen);
        EXPECT_EQ(window.zoomInUse, c.zoom) << c.screenH << " " << c.availableH;
        EXPECT_EQ(window.zoomFactor, zoomFactor(c.zoom, fitFactor(1920, c.screenH, 562, 374)));
        EXPECT_EQ(window.zoomChoices, c.offered) << c.screenH << " " << c.availableH;
    }
}

// At Fit on 1920 x 1080 the screen is 832 x 468 skin pixels and the centred game area 135..697 x 47..421:
// a logo in a corner would reach into it. A centred game area moves away from the logo as far as the
// screen's 94 free rows allow, so a logo up to 94 high keeps its size; a taller one is made as small as
// it must be to fit above or below the game area or beside it, whichever keeps it larger, and drawn
// stretched. A game area the skin places itself stays; at 100 % the logo stays as it is.
TEST_F(GfxLoad, ScaledUpALogoMakesRoomBesideTheGameAreaOrIsMadeSmallerInItsCorner) {
    struct Case {
        int zoom;
        const char* position;
        std::pair<int, int> logoSize;
        const char* offsetY;
        Rect rect;
        int gameTop;
        int screenW = 1920;
        int screenH = 1080;
    };
    const Case cases[] = {
        {kZoomFit, "1", {300, 86}, "Center", {832 - 300, 0, 300, 86}, 86},       // moved down, the logo whole
        {kZoomFit, "3", {300, 86}, "Center", {832 - 300, 468 - 86, 300, 86}, 8}, // moved up
        {kZoomFit, "1", {400, 100}, "Center", {832 - 376, 0, 376, 94}, 94},      // 94 / 100 above
        {kZoomFit, "2", {400, 100}, "Center", {0, 468 - 94, 376, 94}, 0},
        {kZoomFit, "1", {400, 100}, "47", {832 - 188, 0, 188, 47}, 47},   // 47 / 100 above beats 135 / 400
        {200, "3", {400, 100}, "Center", {566, 380, 0, 0}, 3, 1130, 760}, // left out, nothing moves
        {100, "1", {400, 100}, "Center", {1920 - 400, 0, 400, 100}, 353},
    };
    for (const Case& c : cases) {
        Face fresh;
        window.screenW = c.screenW;
        window.screenH = c.screenH;
        window.zoomChoice = c.zoom;
        folder.touch("Graphics/Backdrops/logo.png");
        loader.sizes["logo.png"] = c.logoSize;
        writeConfig(std::string("[Fullscreen]\r\nLogoFile=logo.png\r\nLogoPosition=") + c.position +
                    "\r\nGameOffsetY=" + c.offsetY + "\r\n" + bodySection());
        loadGameSkin({folder.path("Config.ini")}, true, fresh, window, loader, desktop);
        const Image& logo = fresh.image(ImageId::im_backdrop_logo);
        const std::string what = std::to_string(c.zoom) + " corner " + c.position + " " +
                                 std::to_string(c.logoSize.first) + " " + c.offsetY;
        EXPECT_EQ(logo.rect, c.rect) << what;
        EXPECT_EQ(logo.stretch, logo.rect.width != c.logoSize.first) << what;
        EXPECT_EQ(fresh.image(ImageId::im_background).rect.top, c.gameTop) << what;
    }
}

TEST_F(GfxLoad, LogoCorners) {
    struct Case {
        const char* position; // nullptr: key missing
        int left;
        int top;
    };
    const Case cases[] = {
        {"0", 0, 0},           {"1", 1180, 0},          {"2", 0, 984}, {"3", 1180, 984},
        {"7", 0, 0},           {nullptr, 1180, 0},      {"-1", 0, 0},  {"2147483647", 0, 0},
        {"-2147483648", 0, 0}, {"4294967297", 1180, 0}, // past 32 bits: the default
    };
    for (const Case& c : cases) {
        Face fresh;
        window.screenW = 1280;
        window.screenH = 1024;
        folder.touch("Graphics/Backdrops/logo.png");
        loader.sizes["logo.png"] = {100, 40};
        writeConfig(std::string("[Fullscreen]\r\nLogoFile=logo.png\r\n") +
                    (c.position ? std::string("LogoPosition=") + c.position + "\r\n" : "") + bodySection());
        loadGameSkin({folder.path("Config.ini")}, true, fresh, window, loader, desktop);
        const Image& logo = fresh.image(ImageId::im_backdrop_logo);
        EXPECT_EQ(logo.rect, (Rect{c.left, c.top, 100, 40})) << (c.position ? c.position : "default");
        EXPECT_TRUE(logo.visible);
        EXPECT_TRUE(logo.autoSize);
        EXPECT_EQ(FakePicture::tagOf(logo.picture), "logo.png");
    }
    EXPECT_EQ(transparencyOf("logo.png"), true);
}

TEST_F(GfxLoad, UnknownLogoPositionLeavesTheLogoWhereItWas) {
    window.screenW = 1280;
    window.screenH = 1024;
    folder.touch("Graphics/Backdrops/logo.png");
    loader.sizes["logo.png"] = {100, 40};
    writeConfig("[Fullscreen]\r\nLogoFile=logo.png\r\nLogoPosition=3\r\n" + bodySection());
    load(true);
    writeConfig("[Fullscreen]\r\nLogoFile=logo.png\r\nLogoPosition=7\r\n" + bodySection());
    load(true);
    EXPECT_EQ(image(ImageId::im_backdrop_logo).rect, (Rect{1180, 984, 100, 40}));
}

TEST_F(GfxLoad, Backdrop) {
    struct Case {
        const char* file;
        const char* stretch;
        std::string picture; // tag after the load, empty for none
        bool stretched;
    };
    const Case cases[] = {
        {"back.bmp", "0", "back.bmp", false},
        {"back.bmp", "1", "back.bmp", true},
        {"back.bmp", "256", "back.bmp", false}, // only the lowest byte counts
        {"back.bmp", "257", "back.bmp", true},
        {"back.bmp", "wide", "back.bmp", false},
        {"back.bmp", "-1", "back.bmp", true},
        {"back.bmp", "-2147483648", "back.bmp", false},
        {"back.bmp", "2147483647", "back.bmp", true},
        {"back.bmp", "4294967297", "back.bmp", false}, // past 32 bits: the default
        {"nil", "1", "", false},
        {"gone.bmp", "1", "", false},             // missing: left unchanged
        {"broken.bmp", "0", kPlaceholder, false}, // undecodable: placeholder
    };
    folder.touch("Graphics/Backdrops/back.bmp");
    folder.touch("Graphics/Backdrops/broken.bmp");
    loader.undecodable.insert("broken.bmp");
    for (const Case& c : cases) {
        Face fresh;
        fresh.setVisible(ImageId::im_backdrop, false);
        writeConfig(std::string("[Fullscreen]\r\nBackdropFile=") + c.file +
                    "\r\nBackdropStretch=" + c.stretch + "\r\n" + bodySection());
        loadGameSkin({folder.path("Config.ini")}, true, fresh, window, loader, desktop);
        const Image& backdrop = fresh.image(ImageId::im_backdrop);
        EXPECT_EQ(FakePicture::tagOf(backdrop.picture), c.picture) << c.file << " " << c.stretch;
        EXPECT_EQ(backdrop.stretch, c.stretched) << c.file << " " << c.stretch;
        EXPECT_EQ(backdrop.visible, !c.picture.empty()) << c.file << " " << c.stretch;
    }
    EXPECT_EQ(transparencyOf("back.bmp"), false);
}

TEST_F(GfxLoad, FileNamesPlaceholdersAndKeptPictures) {
    folder.touch("Graphics/Skin/NIL");
    folder.touch("Graphics/Skin/down.bmp");
    folder.touch("Graphics/Skin/mark.png");
    folder.touch("Graphics/Skin/broken.bmp");
    loader.undecodable.insert("broken.bmp");
    const PictureRef kept = FakePicture::make(5, 5, "kept");
    for (ImageId id : {ImageId::im_background_screen_top, ImageId::btn_game_a_top, ImageId::btn_time_top}) {
        face.setPicture(id, kept);
    }
    writeConfig(section(1, "NIL", 0, 0, 1, 1) + section(2, "nil", 0, 0, 1, 1) +
                section(3, "down.bmp", 0, 0, 1, 1) + section(4, "", 0, 0, 1, 1) +
                section(5, "gone.bmp", 7, 8, 9, 10) + section(8, "", 0, 0, 1, 1) +
                section(18, "gone.bmp", 0, 0, 1, 1) + section(19, "broken.bmp", 0, 0, 1, 1) +
                section(20, "mark.png", 0, 0, 1, 1));
    load(false);

    struct Case {
        ImageId id;
        std::string picture;
    };
    const Case cases[] = {
        {ImageId::im_background, "NIL"},                     // upper case is a file name
        {ImageId::im_background_screen_top, "kept"},         // "nil" keeps the picture
        {ImageId::btn_game_a_down, "down.bmp"},              //
        {ImageId::btn_game_a_top, "kept"},                   // empty keeps it too
        {ImageId::btn_time_top, "kept"},                     // so does a missing key
        {ImageId::btn_game_b_down, kPlaceholder},            // missing file, opaque image
        {ImageId::im_panel_game_a, kPlaceholderTransparent}, // missing file, transparent image
        {ImageId::im_panel_game_b, kPlaceholderTransparent}, // undecodable file
        {ImageId::im_panel_miss_01, "mark.png"},             //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tag(c.id), c.picture) << imageName(c.id);
    }
    EXPECT_EQ(image(ImageId::btn_game_b_down).rect,
              (Rect{7, 8, 9, 10})); // the rectangle still comes from the file

    std::map<std::string, bool> transparentByFile;
    for (const RecordingLoader::Load& l : loader.loads) {
        transparentByFile[fs::path(l.path).filename().string()] = l.transparent;
    }
    EXPECT_EQ(transparentByFile,
              (std::map<std::string, bool>{
                  {"NIL", true}, {"down.bmp", false}, {"broken.bmp", true}, {"mark.png", true}}));
    EXPECT_EQ(loader.loads.front().path, skinPath("NIL"));
}

TEST_F(GfxLoad, SkinFolderIsTakenAgainstTheCurrentDirectory) {
    struct Case {
        std::string setting; // the [Common] line, empty for none
        std::string folder;  // where the picture must be looked for, relative to the current directory
    };
    const Case cases[] = {
        {"", "Graphics/Skin/"},
        {"SkinDir=Art\\Skin", "Art/Skin/"},
        {"SkinDir=Art\\Skin\\", "Art/Skin/"},
        {"SkinDir=Art/Skin", "Art/Skin/"},
        {"SkinDir=" + folder.path("abs") + "/", "abs/"},
    };
    for (const Case& c : cases) {
        loader.loads.clear();
        folder.touch(c.folder + "a.bmp");
        // The configuration lies beside the executable, elsewhere than the current directory.
        folder.write("exe/Config.ini", "[Common]\r\n" + c.setting + "\r\n" + section(1, "a.bmp", 0, 0, 1, 1));
        loadGameSkin({folder.path("exe/Config.ini")}, false, face, window, loader, desktop);
        ASSERT_EQ(loader.loads.size(), 1u) << c.setting;
        EXPECT_EQ(fs::path(loader.loads[0].path).lexically_normal(),
                  fs::path(folder.path(c.folder + "a.bmp")).lexically_normal())
            << c.setting;
    }
}

TEST_F(GfxLoad, WindowedLayout) {
    folder.touch("Graphics/Backdrops/back.bmp");
    writeConfig("[Common]\r\nGameWidth=600\r\nGameHeight=400\r\n[Fullscreen]\r\nBackdropFile=back.bmp\r\n"
                "GameOffsetX=-10\r\n[VideoMode]\r\nTranspColor=$00ff00ff\r\n" +
                allImageSections());
    face.setVisible(ImageId::im_item_15, true); // a lit segment stays lit
    load(false);
    EXPECT_EQ(window.clientW, 600);
    EXPECT_EQ(window.clientH, 400);
    EXPECT_EQ(window.background, 0x00ff00ffu);
    EXPECT_EQ(window.transparentColor, 0x00ff00ffu);
    EXPECT_TRUE(window.transparentOn);
    for (int n = 1; n <= 92; ++n) {
        EXPECT_EQ(image(kSkinImageTable[n - 1]).rect, (Rect{n, 2 * n, n, n + 1}));
    }
    EXPECT_FALSE(image(ImageId::im_backdrop).visible);
    EXPECT_FALSE(image(ImageId::im_backdrop_logo).visible);
    EXPECT_FALSE(image(ImageId::btn_game_menu_top).visible);
    EXPECT_FALSE(image(ImageId::btn_game_menu_background).visible);
    EXPECT_TRUE(image(ImageId::im_item_15).visible);
    ASSERT_EQ(loader.loads.size(), 1u) << "nothing of the full-screen layout is read";
    EXPECT_EQ(loader.loads[0].path, skinPath(kBody));
}

TEST_F(GfxLoad, Colours) {
    struct Case {
        bool fullscreen;
        std::string line;
        std::uint32_t background;
        bool transparentOn;
    };
    const Case cases[] = {
        {true, "[Fullscreen]\r\nBgColor=$00102030", 0x00102030, false},
        {true, "[Fullscreen]\r\nBgColor=0x0000FF", 0x000000ff, false},
        {true, "[Fullscreen]\r\nBgColor=black", 0, false}, // not an integer: the default
        {true, "", 0, false},
        {false, "[VideoMode]\r\nTranspColor=$0000ff00", 0x0000ff00, true},
        {false, "[VideoMode]\r\nTranspColor=magenta", 0x00ff00ff, true},
        {false, "", 0x00ff00ff, true},
    };
    for (const Case& c : cases) {
        writeConfig(c.line + "\r\n" + bodySection());
        load(c.fullscreen);
        EXPECT_EQ(window.background, c.background) << c.line;
        EXPECT_EQ(window.transparentOn, c.transparentOn) << c.line;
        if (c.transparentOn) {
            EXPECT_EQ(window.transparentColor, c.background) << c.line;
        }
    }
}

TEST_F(GfxLoad, GameMenuControlsShowExactlyInFullScreen) {
    writeConfig("[Common]\r\n" + bodySection());
    for (bool fullscreen : {true, false, true}) {
        face.setRect(ImageId::btn_game_menu_background, {3, 4, 200, 300}); // an open menu
        load(fullscreen);
        EXPECT_EQ(image(ImageId::btn_game_menu_top).visible, fullscreen);
        EXPECT_EQ(image(ImageId::btn_game_menu_background).visible, fullscreen);
        EXPECT_EQ(image(ImageId::btn_game_menu_background).rect, (Rect{3, 4, 36, 32}));
    }
}

struct Snapshot {
    struct State {
        Rect rect;
        bool visible;
        bool stretch;
        std::string picture;
        bool operator==(const State&) const = default;
    };
    Snapshot(const Face& face, const FakeWindow& window) : window(window.state()) {
        for (int i = 0; i < kImageCount; ++i) {
            const Image& image = face.image(static_cast<ImageId>(i));
            images.push_back({image.rect, image.visible, image.stretch, FakePicture::tagOf(image.picture)});
        }
    }
    bool operator==(const Snapshot&) const = default;

    std::vector<State> images;
    WindowState window;
};

TEST_F(GfxLoad, FullScreenThenWindowedThenFullScreenRestoresTheLayout) {
    folder.touch("Graphics/Backdrops/back.jpg");
    folder.touch("Graphics/Backdrops/logo.png");
    folder.touch("Graphics/Skin/body.bmp");
    loader.sizes["logo.png"] = {100, 40};
    writeConfig("[Fullscreen]\r\nBackdropFile=back.jpg\r\nBackdropStretch=1\r\nLogoFile=logo.png\r\n"
                "LogoPosition=2\r\nBgColor=$00404040\r\n" +
                section(1, "body.bmp", 0, 0, 562, 374) + section(70, "", 100, 50, 20, 20));
    face.setVisible(ImageId::im_item_12, true);
    load(true);
    const Snapshot fullscreen(face, window);
    load(false);
    EXPECT_NE(Snapshot(face, window), fullscreen);
    load(true);
    EXPECT_EQ(Snapshot(face, window), fullscreen);
    EXPECT_TRUE(image(ImageId::im_item_12).visible);
    EXPECT_EQ(image(ImageId::im_item_12).rect, (Rect{331, 247, 20, 20}));
}

// A Config.ini too large to be one, with a valid skin at its start, is reported like a missing one.
TEST_F(GfxLoad, ConfigurationOverSixteenMegabytesIsReportedAsMissing) {
    std::string text = "[Common]\r\nGameWidth=562\r\n" + section(1, "a.bmp", 0, 0, 1, 1);
    text += std::string(IniFile::kMaxFileBytes + 1 - text.size(), ';');
    writeConfig(text);
    load(false);
    EXPECT_EQ(desktop.errors, std::vector<std::string>{
                                  "Configuration file (Config.ini) not found. Please reinstall the game."});
    EXPECT_TRUE(desktop.terminated);
    EXPECT_TRUE(loader.loads.empty());
}

TEST_F(GfxLoad, MissingConfigurationReportsAndRequestsTermination) {
    for (bool fullscreen : {true, false}) {
        Face fresh;
        const WindowState untouched = window.state();
        OrderedDesktop seen;
        fresh.setRect(ImageId::btn_game_menu_background, {0, 0, 90, 90});
        loadGameSkin({folder.path("Config.ini")}, fullscreen, fresh, window, loader, seen);
        EXPECT_EQ(seen.errors, std::vector<std::string>{
                                   "Configuration file (Config.ini) not found. Please reinstall the game."});
        EXPECT_TRUE(seen.terminated);
        EXPECT_EQ(seen.errorsBeforeTermination, 1) << "the error box comes first";
        EXPECT_TRUE(loader.loads.empty());
        EXPECT_EQ(window.state(), untouched);
        const Face creation;
        for (int i = 0; i < kImageCount; ++i) {
            const auto id = static_cast<ImageId>(i);
            if (id != ImageId::btn_game_menu_background && id != ImageId::btn_game_menu_top) {
                EXPECT_EQ(fresh.image(id).rect, creation.image(id).rect) << imageName(id);
                EXPECT_EQ(fresh.image(id).visible, creation.image(id).visible) << imageName(id);
            }
        }
        EXPECT_EQ(fresh.image(ImageId::btn_game_menu_top).visible, fullscreen);
        EXPECT_EQ(fresh.image(ImageId::btn_game_menu_background).visible, fullscreen);
        EXPECT_EQ(fresh.image(ImageId::btn_game_menu_background).rect, (Rect{0, 0, 36, 32}));
    }
}

// Bytes no text editor wrote: a picture's signature and then noise, as when a picture was saved under
// the configuration's name.
std::string binaryGarbage() {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

// A Config.ini from which no image section's file decodes would show a window see-through from edge to
// edge: it gets the missing Config.ini's box and termination, and nothing is laid out: the window and
// every image's place stay as an earlier load left them, and no image shows a picture it did not have
// (the named ones get their placeholder). One file that decodes is enough; the others get the placeholder.
TEST_F(GfxLoad, AConfigurationThatYieldsNoPictureIsReportedAsMissing) {
    struct Case {
        const char* what;
        std::string config;
        bool reported;
    };
    const std::string fullScreen = "[Fullscreen]\r\nBackdropFile=back.bmp\r\nLogoFile=logo.png\r\n";
    const Case cases[] = {
        {"no image sections", "[Common]\r\nGameWidth=200\r\nGameHeight=100\r\n" + fullScreen, true},
        {"image sections naming no file",
         fullScreen + section(1, "", 0, 0, 200, 100) + section(2, "nil", 0, 0, 9, 9) +
             "[Image3]\r\nFilename=\r\n",
         true},
        {"every named file missing",
         section(1, "gone.bmp", 0, 0, 200, 100) + section(40, "gone.png", 3, 3, 9, 9) +
             section(92, "folder.bmp", 4, 4, 9, 9),
         true},
        {"every file damaged",
         section(1, "broken.bmp", 0, 0, 200, 100) + section(18, "broken.png", 3, 3, 9, 9), true},
        {"missing, damaged and unnamed together",
         fullScreen + section(1, "broken.bmp", 0, 0, 200, 100) + section(2, "gone.bmp", 0, 0, 9, 9) +
             section(3, "nil", 0, 0, 9, 9),
         true},
        {"binary garbage", binaryGarbage(), true},
        {"one of many decodes",
         fullScreen + section(1, "gone.bmp", 0, 0, 200, 100) + section(18, "broken.png", 3, 3, 9, 9) +
             section(53, kBody, 5, 6, 7, 8) + section(92, "nil", 4, 4, 9, 9),
         false},
    };
    folder.touch("Graphics/Skin/broken.bmp");
    folder.touch("Graphics/Skin/broken.png");
    fs::create_directories(folder.root() / "Graphics/Skin/folder.bmp");
    folder.touch("Graphics/Backdrops/back.bmp");
    folder.touch("Graphics/Backdrops/logo.png");
    loader.undecodable = {"broken.bmp", "broken.png"};
    const std::string earlier =
        "[Common]\r\nGameWidth=300\r\nGameHeight=200\r\n[VideoMode]\r\nTranspColor=$00ff00ff\r\n" +
        section(1, kBody, 0, 0, 300, 200) + section(53, kBody, 10, 10, 5, 5);
    for (const Case& c : cases) {
        for (const bool fullscreen : {false, true}) {
            Face fresh;
            FakeWindow shown;
            writeConfig(earlier);
            loadGameSkin({folder.path("Config.ini")}, fullscreen, fresh, shown, loader, desktop);
            ASSERT_TRUE(desktop.errors.empty()) << "the earlier skin loads";
            const Snapshot before(fresh, shown);

            writeConfig(c.config);
            loader.loads.clear();
            OrderedDesktop seen;
            loadGameSkin({folder.path("Config.ini")}, fullscreen, fresh, shown, loader, seen);
            const std::string where = std::string(c.what) + (fullscreen ? ", full screen" : ", windowed");
            if (c.reported) {
                for (const RecordingLoader::Load& l : loader.loads) {
                    EXPECT_EQ(fs::path(l.path).parent_path(), folder.root() / "Graphics/Skin")
                        << where << ": nothing of the layout is read, but " << l.path;
                }
                EXPECT_EQ(seen.errors, std::vector<std::string>{kConfigMissingMessage}) << where;
                EXPECT_TRUE(seen.terminated) << where;
                EXPECT_EQ(seen.errorsBeforeTermination, 1) << where << ": the error box comes first";
                const Snapshot after(fresh, shown);
                EXPECT_EQ(after.window, before.window) << where;
                for (int i = 0; i < kImageCount; ++i) {
                    const Snapshot::State& was = before.images[i];
                    const Snapshot::State& is = after.images[i];
                    const std::string_view name = imageName(static_cast<ImageId>(i));
                    EXPECT_EQ(is.rect, was.rect) << where << ": " << name;
                    EXPECT_EQ(is.visible, was.visible) << where << ": " << name;
                    EXPECT_EQ(is.stretch, was.stretch) << where << ": " << name;
                    EXPECT_TRUE(is.picture == was.picture || is.picture == kPlaceholder ||
                                is.picture == kPlaceholderTransparent)
                        << where << ": " << name << " shows " << is.picture;
                }
                continue;
            }
            EXPECT_TRUE(seen.errors.empty()) << where;
            EXPECT_FALSE(seen.terminated) << where;
            EXPECT_EQ(FakePicture::tagOf(fresh.image(ImageId::im_background).picture),
                      kPlaceholderTransparent)
                << where;
            EXPECT_EQ(FakePicture::tagOf(fresh.image(ImageId::im_panel_game_a).picture),
                      kPlaceholderTransparent)
                << where;
            EXPECT_EQ(FakePicture::tagOf(fresh.image(ImageId::im_hero_14).picture), kBody) << where;
            EXPECT_EQ(FakePicture::tagOf(fresh.image(ImageId::im_miss_27).picture), "") << where;
            EXPECT_EQ(shown.clientW, fullscreen ? 1024 : 562) << where;
            EXPECT_EQ(FakePicture::tagOf(fresh.image(ImageId::im_backdrop).picture),
                      fullscreen ? "back.bmp" : "")
                << where;
        }
    }
}

// Counts, at every decode, the pictures it handed out that are still held, so a test sees how many
// decoded pictures a load holds at once.
class HeldPicturesLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool) override {
        const auto held =
            std::count_if(handed.begin(), handed.end(), [](const auto& p) { return !p.expired(); });
        mostHeld = std::max(mostHeld, static_cast<int>(held));
        PictureRef picture = FakePicture::make(1, 1, fs::path(path).filename().string());
        handed.push_back(picture);
        return picture;
    }
    PictureRef placeholder(bool) override { return FakePicture::make(10, 10, kPlaceholder); }

    std::vector<std::weak_ptr<const Picture>> handed;
    int mostHeld = 0;
};

// The pictures share one budget, so a reload (a full-screen switch) may not decode a whole new skin
// beside the old one: an image lets its old picture go before its new one is decoded.
TEST_F(GfxLoad, AReloadHoldsNoMorePicturesThanOneSkinHas) {
    std::string config;
    for (int n = 1; n <= 6; ++n) {
        const std::string file = std::to_string(n) + ".bmp";
        folder.touch("Graphics/Skin/" + file);
        config += section(n, file, 0, 0, 9, 9);
    }
    writeConfig(config);
    HeldPicturesLoader held;
    for (const bool fullscreen : {false, true, false}) {
        loadGameSkin({folder.path("Config.ini")}, fullscreen, face, window, held, desktop);
    }
    EXPECT_EQ(held.handed.size(), 18u);
    EXPECT_EQ(held.mostHeld, 5);
    EXPECT_TRUE(desktop.errors.empty());
}

// The digit positions show copies of the number glyphs' pictures; a load gives the glyphs new ones, and
// the positions then show the same digits from them, not the old pictures.
TEST_F(GfxLoad, AReloadShowsTheSameDigitsFromTheGlyphsNewPictures) {
    std::string config = bodySection();
    for (int digit = 0; digit <= 9; ++digit) {
        // Appended rather than added to a literal, which GCC 12 at -O3 takes for an overlapping copy.
        std::string file = "n";
        file += std::to_string(digit);
        file += ".bmp";
        folder.touch("Graphics/Skin/" + file);
        config += section(43 + digit, file, 218, 56, 20, 34);
    }
    for (int position = 1; position <= 4; ++position) {
        config += section(29 + position, "", 194 + 24 * position, 56, 20, 34);
    }
    writeConfig(config);
    loadGameSkin({folder.path("Config.ini")}, false, face, window, loader, desktop);
    face.copyPicture(ImageId::im_panel_digit_pos_2, ImageId::im_panel_number_3);
    face.copyPicture(ImageId::im_panel_digit_pos_4, ImageId::im_panel_number_7);
    const PictureRef oldThree = face.image(ImageId::im_panel_number_3).picture;
    for (const bool fullscreen : {true, false}) {
        loadGameSkin({folder.path("Config.ini")}, fullscreen, face, window, loader, desktop);
        EXPECT_NE(face.image(ImageId::im_panel_number_3).picture, oldThree);
        EXPECT_EQ(face.image(ImageId::im_panel_digit_pos_2).picture,
                  face.image(ImageId::im_panel_number_3).picture);
        EXPECT_EQ(face.image(ImageId::im_panel_digit_pos_4).picture,
                  face.image(ImageId::im_panel_number_7).picture);
        EXPECT_EQ(face.image(ImageId::im_panel_digit_pos_1).picture, nullptr);
        EXPECT_EQ(face.image(ImageId::im_panel_digit_pos_3).picture, nullptr);
    }
}

class FakeManual : public ManualFrame {
public:
    struct Page {
        std::string picture;
        int width;
        int height;
        bool operator==(const Page&) const = default;
    };
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void setClientWidth(int w) override { width = w; }
    void setClientHeight(int h) override { height = h; }
    void placePageDisplay(int left, int top, int w, int h) override { display = {left, top, w, h}; }
    void setPage(int n, PictureRef picture, int w, int h) override {
        pages[n] = {FakePicture::tagOf(picture), w, h};
    }

    int width = 0;
    int height = 0;
    Rect display;
    std::map<int, Page> pages;
};

TEST_F(GfxLoad, ManualPagesWithAMissingPage) {
    writeConfig("[Manual]\r\nManualDir=Pages\r\nManualWidth=300\r\nManualHeight=200\r\n");
    for (int n : {1, 2, 4, 5, 6, 7, 8}) {
        folder.touch("Pages/" + std::to_string(n) + ".bmp");
    }
    FakeManual manual;
    loadManualPages({folder.path("Config.ini")}, manual, loader);
    EXPECT_EQ(manual.width, 300);
    EXPECT_EQ(manual.height, 200);
    EXPECT_EQ(manual.display, (Rect{0, 0, 300, 200}));
    std::map<int, FakeManual::Page> expected;
    for (int n = 1; n <= 8; ++n) {
        expected[n] = {n == 3 ? kPlaceholder : std::to_string(n) + ".bmp", 300, 200};
    }
    EXPECT_EQ(manual.pages, expected);
    EXPECT_EQ(loader.loads.front().path, folder.path("Pages/1.bmp"));
}

TEST_F(GfxLoad, ManualPagesWithoutConfigurationUseTheDefaults) {
    for (int n = 1; n <= 8; ++n) {
        folder.touch("Graphics/Manual/" + std::to_string(n) + ".bmp");
    }
    loader.undecodable.insert("5.bmp");
    FakeManual manual;
    loadManualPages({folder.path("Config.ini")}, manual, loader);
    EXPECT_EQ(manual.width, 415);
    EXPECT_EQ(manual.height, 270);
    EXPECT_EQ(manual.pages[1], (FakeManual::Page{"1.bmp", 415, 270}));
    EXPECT_EQ(manual.pages[5], (FakeManual::Page{kPlaceholder, 415, 270}));
    EXPECT_EQ(manual.pages[8], (FakeManual::Page{"8.bmp", 415, 270}));
}

// Values at the ends of their range: sums past 32 bits are computed in 64 bits, every edge is held
// within the range the shell paints, and a negative size is empty.
TEST_F(GfxLoad, ExtremeImageRectangles) {
    struct Case {
        const char* offsets; // the [Fullscreen] offsets, or nullptr for the windowed layout
        const char* image;   // the keys of [Image1]
        Rect rect;
    };
    constexpr int kMax = kMaxEdge;
    const Case cases[] = {
        {nullptr, "Left=2147483647\r\nTop=-2147483648\r\nWidth=5\r\nHeight=5", {kMax, -kMax, 0, 0}},
        {nullptr,
         "Left=-2147483648\r\nTop=-2147483648\r\nWidth=2147483647\r\nHeight=2147483647",
         {-kMax, -kMax, kMax - 1, kMax - 1}},
        {nullptr, "Left=10\r\nTop=20\r\nWidth=2147483647\r\nHeight=1000000", {10, 20, kMax - 10, 1000000}},
        {nullptr,
         "Left=1000000\r\nTop=-1000000\r\nWidth=1000000\r\nHeight=1000000",
         {1000000, -1000000, 1000000, 1000000}},
        {nullptr, "Left=5\r\nTop=6\r\nWidth=-1\r\nHeight=-2147483648", {5, 6, 0, 0}},
        {nullptr, "Left=0\r\nTop=0\r\nWidth=0\r\nHeight=0", {0, 0, 0, 0}},
        {"GameOffsetX=1000\r\nGameOffsetY=-1000",
         "Left=2147483647\r\nTop=-2147483648\r\nWidth=5\r\nHeight=5",
         {kMax, -kMax, 0, 0}},
        {"GameOffsetX=2147483647\r\nGameOffsetY=-2147483648",
         "Left=-2147483648\r\nTop=2147483647\r\nWidth=7\r\nHeight=9",
         {-1, -1, 7, 9}},
        {"GameOffsetX=-1000\r\nGameOffsetY=1000",
         "Left=-2147483648\r\nTop=2147483647\r\nWidth=2147483647\r\nHeight=5",
         {-kMax, kMax, kMax - 1001, 0}},
    };
    for (const Case& c : cases) {
        writeConfig(std::string("[Fullscreen]\r\n") + (c.offsets ? c.offsets : "") +
                    "\r\n[Image1]\r\nFilename=" + kBody + "\r\n" + c.image + "\r\n");
        load(c.offsets != nullptr);
        EXPECT_EQ(image(ImageId::im_background).rect, c.rect)
            << c.image << " " << (c.offsets ? c.offsets : "");
    }
}

// A window side from Config.ini is held within 0..kMaxClientSide; full-screen centring uses the side
// the window was given.
TEST_F(GfxLoad, ExtremeWindowSizes) {
    struct Case {
        const char* value;
        int side;
    };
    const Case cases[] = {{"0", 0},
                          {"-1", 0},
                          {"-2147483648", 0},
                          {"2147483647", kMaxClientSide},
                          {"1000000", kMaxClientSide},
                          {"8193", kMaxClientSide},
                          {"8192", 8192},
                          {"1", 1}};
    for (const Case& c : cases) {
        writeConfig(std::string("[Common]\r\nGameWidth=") + c.value + "\r\nGameHeight=" + c.value +
                    "\r\n[Manual]\r\n" + "ManualWidth=" + c.value + "\r\nManualHeight=" + c.value + "\r\n" +
                    section(2, kBody, 0, 0, 0, 0));
        load(false);
        EXPECT_EQ(window.clientW, c.side) << c.value;
        EXPECT_EQ(window.clientH, c.side) << c.value;
        load(true);
        EXPECT_EQ(image(ImageId::im_background).rect, (Rect{(1024 - c.side) / 2, (768 - c.side) / 2, 0, 0}))
            << c.value;
        FakeManual manual;
        loadManualPages({folder.path("Config.ini")}, manual, loader);
        EXPECT_EQ(manual.width, c.side) << c.value;
        EXPECT_EQ(manual.height, c.side) << c.value;
        EXPECT_EQ(manual.display, (Rect{0, 0, c.side, c.side})) << c.value;
        EXPECT_EQ(manual.pages[1], (FakeManual::Page{kPlaceholder, c.side, c.side})) << c.value;
    }
}

} // namespace
} // namespace brelko
