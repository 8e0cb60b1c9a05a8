// libFuzzer entry for the whole skin load: a fuzzed Config.ini over a small fixed picture set, laid out
// windowed and full screen, and the manual pages. Every image rectangle stays in the range the shell
// paints, no window is given a side beyond what the loaders allow, and the Config.ini box shows exactly
// when no picture decodes (nothing of the layout is read after the box).
#include "desktop/drawing/qt_picture_loader.h"
#include "display/face.h"
#include "display/layout_bounds.h"
#include "display/remembered_window.h"
#include "display/skin_loader.h"
#include "fuzz/scratch_folder.h"
#include "tests/support/recording_desktop.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// The manual viewer's sizes as the loader sets them.
class RememberedManual : public brelko::ManualFrame {
public:
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    void setClientWidth(int w) override { width = w; }
    void setClientHeight(int h) override { height = h; }
    void placePageDisplay(int, int, int w, int h) override { check(w, h); }
    void setPage(int, brelko::PictureRef picture, int w, int h) override {
        check(w, h);
        if (!picture) {
            __builtin_trap();
        }
    }
    static void check(int w, int h) {
        if (w < 0 || h < 0 || w > brelko::kMaxClientSide || h > brelko::kMaxClientSide) {
            __builtin_trap();
        }
    }

    int width = 0;
    int height = 0;
};

// The real loader, counting the pictures it decodes.
class CountingLoader : public brelko::PictureLoader {
public:
    brelko::PictureRef load(const std::string& path, bool transparent) override {
        brelko::PictureRef picture = real_.load(path, transparent);
        decoded += picture ? 1 : 0;
        return picture;
    }
    brelko::PictureRef placeholder(bool transparent) override { return real_.placeholder(transparent); }

    int decoded = 0;

private:
    brelko::QtPictureLoader real_;
};

void savePicture(const std::string& relative, int width, int height, QImage::Format format,
                 const char* type) {
    QImage image(width, height, format);
    image.fill(Qt::darkCyan);
    const std::string path = brelko::fuzz::scratchFolder() + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!image.save(QString::fromStdString(path), type)) {
        __builtin_trap();
    }
}

// Edges within -kMaxEdge..kMaxEdge and sizes not negative: the shell's right = left + width cannot
// overflow.
void checkRect(const brelko::Rect& rect) {
    const auto within = [](std::int64_t edge) {
        return edge >= -brelko::kMaxEdge && edge <= brelko::kMaxEdge;
    };
    if (rect.width < 0 || rect.height < 0 || !within(rect.left) || !within(rect.top) ||
        !within(std::int64_t{rect.left} + rect.width) || !within(std::int64_t{rect.top} + rect.height)) {
        __builtin_trap();
    }
}

void checkFace(const brelko::Face& face) {
    for (int i = 0; i < brelko::kImageCount; ++i) {
        checkRect(face.image(static_cast<brelko::ImageId>(i)).rect);
    }
}

} // namespace

// The picture set, and the scratch folder as the current directory so relative folders resolve there.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    savePicture("Graphics/Skin/a.bmp", 20, 10, QImage::Format_RGB32, "bmp");
    savePicture("Graphics/Skin/b.png", 8, 8, QImage::Format_ARGB32, "png");
    savePicture("Graphics/Skin/c.jpg", 16, 16, QImage::Format_RGB32, "jpeg");
    savePicture("Graphics/Skin/d.bmp", 9, 7, QImage::Format_Mono, "bmp");
    // The default skin's device picture, so its seed is laid out.
    savePicture("Graphics/Skin/im_background.png", 56, 37, QImage::Format_ARGB32, "png");
    savePicture("Graphics/Backdrops/back.png", 64, 48, QImage::Format_RGB32, "png");
    savePicture("Graphics/Backdrops/logo.bmp", 12, 6, QImage::Format_RGB32, "bmp");
    savePicture("Graphics/Manual/1.bmp", 30, 20, QImage::Format_RGB32, "bmp");
    static constexpr char kJunk[] = "\x89PNG\r\n\x1a\n not a picture";
    brelko::fuzz::writeScratchFile("Graphics/Skin/bad.png", reinterpret_cast<const std::uint8_t*>(kJunk),
                                   sizeof kJunk - 1);
    std::filesystem::current_path(brelko::fuzz::scratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const brelko::SkinPaths paths{brelko::fuzz::writeScratchFile("Config.ini", data, size)};
    brelko::Face face;
    brelko::RememberedWindow window;
    CountingLoader loader;
    for (const bool fullscreen : {false, true}) {
        brelko::test::RecordingDesktop desktop;
        loader.decoded = 0;
        brelko::loadGameSkin(paths, fullscreen, face, window, loader, desktop);
        if (desktop.errors.empty() != (loader.decoded > 0) || desktop.terminated != !desktop.errors.empty()) {
            __builtin_trap();
        }
        checkFace(face);
        const int most = fullscreen ? 1024 : brelko::kMaxClientSide;
        if (window.layout.width < 0 || window.layout.height < 0 || window.layout.width > most ||
            window.layout.height > most) {
            __builtin_trap();
        }
    }
    RememberedManual manual;
    brelko::loadManualPages(paths, manual, loader);
    RememberedManual::check(manual.width, manual.height);
    return 0;
}
