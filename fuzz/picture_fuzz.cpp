// libFuzzer entry for the picture loader, through the skin loader: the first byte picks the file's
// extension (each format the loader reads, a name in capitals, and one it refuses) or the picture cache
// file, the second whether the image is transparent; the rest is the file. Whatever its header claims, a
// picture decodes to a sane size or not at all, and an undecodable one shows the placeholder. A cache file is
// taken whole or not at all, within its bounds, and every picture it hands out lies within it. libFuzzer's
// malloc limit catches any allocation beyond the decoder's limit.
#include "desktop/drawing/qt_picture_loader.h"
#include "display/face.h"
#include "display/picture_cache_file.h"
#include "display/picture_cache_format.h"
#include "display/remembered_window.h"
#include "display/skin_loader.h"
#include "fuzz/scratch_folder.h"
#include "tests/support/recording_desktop.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 7> kNames = {"p.bmp", "p.png", "p.jpg",   "p.jpeg",
                                               "P.BMP", "p.gif", "pictures"};
constexpr std::size_t kCacheFile = 6;
constexpr int kMaxSide = 16384;
constexpr qsizetype kMaxBytes = qsizetype{256} * 1024 * 1024;

// A picture that always decodes, in a section of its own: a skin that shows no picture at all ends at the
// Config.ini box before anything is laid out, so the fuzzed picture's image is always laid out.
constexpr const char* kKnownPicture = "known.png";

// Checks every picture the real loader hands out and remembers the last one of the fuzzed file.
class CheckedLoader : public brelko::PictureLoader {
public:
    brelko::PictureRef load(const std::string& path, bool transparent) override {
        const brelko::PictureRef picture = real_.load(path, transparent);
        if (!path.ends_with(std::string("/") + kKnownPicture)) {
            decoded = picture;
        }
        if (picture) {
            const auto* qtPicture = dynamic_cast<const brelko::QtPicture*>(picture.get());
            if (qtPicture == nullptr || qtPicture->width() < 1 || qtPicture->height() < 1 ||
                qtPicture->width() > kMaxSide || qtPicture->height() > kMaxSide ||
                qtPicture->image().sizeInBytes() > kMaxBytes) {
                __builtin_trap();
            }
        }
        return picture;
    }
    brelko::PictureRef placeholder(bool transparent) override { return real_.placeholder(transparent); }

    brelko::PictureRef decoded;

private:
    brelko::QtPictureLoader real_;
};

// Image1 (im_background) is drawn transparent, Image3 (btn_game_a_down) opaque.
constexpr brelko::ImageId kTransparentImage = brelko::ImageId::im_background;
constexpr brelko::ImageId kOpaqueImage = brelko::ImageId::btn_game_a_down;

std::string configText(const char* name, bool transparent) {
    return "[Common]\nSkinDir=" + brelko::fuzz::scratchFolder() + "/\n[Image" + (transparent ? "1" : "3") +
           "]\nFilename=" + name + "\nWidth=20\nHeight=20\n[Image5]\nFilename=" + kKnownPicture + "\n";
}

// Reads every picture and path the cache file describes, each picture into memory of its own size, and
// looks each picture up again by its source. Whatever the file holds, what it describes stays within the
// format's bounds, so reading it costs no more than the pictures themselves.
void checkCacheFile(const std::string& file) {
    brelko::PictureCacheReader cache(file, "5.0");
    std::uint32_t sum = 0;
    std::uint64_t total = 0;
    const std::vector<brelko::StoredPicture> pictures = cache.pictures();
    if (pictures.size() > brelko::picture_cache::kMaxPictures) {
        __builtin_trap();
    }
    for (const brelko::StoredPicture& picture : pictures) {
        const std::int64_t pixels = std::int64_t{picture.width} * picture.height;
        total += static_cast<std::uint64_t>(pixels) * 4;
        if (picture.width < 1 || picture.height < 1 || picture.width > kMaxSide ||
            picture.height > kMaxSide || pixels * 4 > kMaxBytes ||
            picture.source.path.size() > brelko::picture_cache::kMaxPathBytes ||
            total > brelko::picture_cache::kMaxPixelBytes ||
            (!cache.pictures().empty() && !cache.find(picture.source))) {
            __builtin_trap();
        }
        for (const char c : picture.source.path) {
            sum += static_cast<unsigned char>(c);
        }
        std::vector<std::uint32_t> data(static_cast<std::size_t>(pixels));
        if (cache.read(picture, data.data())) {
            for (const std::uint32_t word : data) {
                sum += word;
            }
        } else if (!cache.pictures().empty()) {
            // A picture that does not read back gives the whole file up.
            __builtin_trap();
        }
    }
    // Keeps the reads from being optimised away.
    asm volatile("" : : "r"(sum));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    const brelko::Face face;
    if (!face.image(kTransparentImage).transparent || face.image(kOpaqueImage).transparent) {
        __builtin_trap();
    }
    QImage known(4, 4, QImage::Format_RGB32);
    known.fill(Qt::darkCyan);
    if (!known.save(QString::fromStdString(brelko::fuzz::scratchFolder() + "/" + kKnownPicture), "png")) {
        __builtin_trap();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const char* name = kNames[data[0] % kNames.size()];
    if (data[0] % kNames.size() == kCacheFile) {
        checkCacheFile(brelko::fuzz::writeScratchFile(name, data + 2, size - 2));
        return 0;
    }
    const bool transparent = (data[1] & 1) != 0;
    brelko::fuzz::writeScratchFile(name, data + 2, size - 2);
    const std::string config = configText(name, transparent);
    const std::string configPath = brelko::fuzz::writeScratchFile(
        "Config.ini", reinterpret_cast<const std::uint8_t*>(config.data()), config.size());

    brelko::Face face;
    brelko::RememberedWindow window;
    brelko::test::RecordingDesktop desktop;
    CheckedLoader loader;
    brelko::loadGameSkin({configPath}, false, face, window, loader, desktop);
    const brelko::PictureRef& shown = face.image(transparent ? kTransparentImage : kOpaqueImage).picture;
    const bool placeholder = shown && shown->width() == 10 && shown->height() == 10;
    if (loader.decoded ? shown != loader.decoded : !placeholder) {
        __builtin_trap();
    }
    return 0;
}
