#include "desktop/drawing/cached_picture_loader.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "display/picture_cache_file.h"
#include "tests/support/qt_application.h"

#include <QImage>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "5.0.1";

// The Qt loader, counting the pictures it decodes.
class CountingDecoder : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool transparent) override {
        ++decoded;
        return real_.load(path, transparent);
    }
    PictureRef placeholder(bool transparent) override { return real_.placeholder(transparent); }
    PictureBudget& budget() { return real_.budget(); }

    int decoded = 0;

private:
    QtPictureLoader real_;
};

QImage imageOf(const PictureRef& picture) {
    const auto* qt = dynamic_cast<const QtPicture*>(picture.get());
    return qt ? qt->image().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// A picture whose every pixel differs from its neighbours', in the colour given.
QImage pattern(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           qRgba((x * 37 + seed) & 0xFF, (y * 11 + seed) & 0xFF, (x ^ y) & 0xFF,
                                 (x + y) % 3 == 0 ? 0 : 255));
        }
    }
    return image;
}

class CachedPictureLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::application(); }

    CachedPictureLoaderTest() {
        static int serial = 0;
        dir_ = fs::temp_directory_path() /
               ("brelko-picture-cache-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir_ / "skin");
        cacheFile_ = (dir_ / "cache" / "brelko" / "pictures").string();
    }
    ~CachedPictureLoaderTest() override {
        std::error_code ignored;
        fs::permissions(dir_ / "cache" / "brelko", fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string savePicture(const std::string& name, const QImage& image, const char* format = "png") const {
        const std::string file = (dir_ / "skin" / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(file), format));
        return file;
    }

    // One start of the program: loads the pictures through a fresh loader on the cache file and stores
    // the cache as the first frame does. Gives the pictures and counts the decodes.
    std::vector<PictureRef> start(const std::vector<std::pair<std::string, bool>>& files,
                                  const std::string& version = kVersion, bool* stored = nullptr) {
        CachedPictureLoader loader(decoder_, decoder_.budget(), cacheFile_, version);
        std::vector<PictureRef> pictures;
        for (const auto& [file, transparent] : files) {
            pictures.push_back(loader.load(file, transparent));
        }
        const bool written = loader.store();
        if (stored != nullptr) {
            *stored = written;
        }
        return pictures;
    }

    int decodesIn(const std::function<void()>& run) {
        decoder_.decoded = 0;
        run();
        return decoder_.decoded;
    }

    fs::path dir_;
    std::string cacheFile_;
    CountingDecoder decoder_;
};

TEST_F(CachedPictureLoaderTest, SecondStartTakesEveryPictureFromTheCacheWithTheSamePixels) {
    const std::string face = savePicture("face.png", pattern(37, 23, 1));
    const std::string keyed =
        savePicture("keyed.bmp", pattern(5, 9, 2).convertToFormat(QImage::Format_RGB32), "bmp");
    const std::vector<std::pair<std::string, bool>> files = {{face, true}, {keyed, true}, {keyed, false}};

    std::vector<PictureRef> decoded;
    EXPECT_EQ(decodesIn([&] { decoded = start(files); }), 3);
    ASSERT_TRUE(fs::is_regular_file(cacheFile_));

    std::vector<PictureRef> cached;
    EXPECT_EQ(decodesIn([&] { cached = start(files); }), 0);
    ASSERT_EQ(cached.size(), decoded.size());
    for (std::size_t index = 0; index < cached.size(); ++index) {
        ASSERT_TRUE(cached[index]) << index;
        EXPECT_EQ(imageOf(cached[index]), imageOf(decoded[index])) << index;
    }
    // The keyed-out bitmap and the opaque one are two pictures of one file.
    EXPECT_NE(imageOf(cached[1]), imageOf(cached[2]));
}

TEST_F(CachedPictureLoaderTest, AStartThatDecodedNothingLeavesTheCacheFileAlone) {
    const std::string face = savePicture("face.png", pattern(8, 8, 3));
    start({{face, false}});
    struct stat before {};
    ASSERT_EQ(::stat(cacheFile_.c_str(), &before), 0);
    bool stored = false;
    EXPECT_EQ(decodesIn([&] { start({{face, false}}, kVersion, &stored); }), 0);
    EXPECT_TRUE(stored);
    struct stat after {};
    ASSERT_EQ(::stat(cacheFile_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(CachedPictureLoaderTest, PictureStaysWholeWhenTheCacheFileIsReplacedOrRemoved) {
    const std::string face = savePicture("face.png", pattern(16, 4, 4));
    const QImage expected = imageOf(start({{face, false}})[0]);
    const std::vector<PictureRef> cached = start({{face, false}});
    fs::remove(cacheFile_);
    const std::string other = savePicture("other.png", pattern(300, 300, 5));
    start({{other, false}});
    EXPECT_EQ(imageOf(cached[0]), expected);
}

// Each change of what a picture was decoded from decodes it again, shows the new picture and rewrites
// the cache, which the next start then takes.
TEST_F(CachedPictureLoaderTest, AnyChangeOfPathSizeTimeTransparencyOrVersionDecodesAgain) {
    struct Case {
        const char* change;
        std::function<std::string(const std::string& file)> apply; // gives the file to load then
        bool transparent;
        const char* version;
        int width; // of the picture shown then
    };
    const QImage original = pattern(20, 10, 6);
    const QImage wider = pattern(40, 10, 6);
    auto timeOf = [](const std::string& file) {
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_mtim;
    };
    auto setTime = [](const std::string& file, timespec time) {
        const timespec times[2] = {time, time};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    const std::vector<Case> cases = {
        {"the file's size, with its time kept",
         [&](const std::string& file) {
             const timespec time = timeOf(file);
             savePicture("face.png", wider);
             setTime(file, time);
             return file;
         },
         false, kVersion, 40},
        {"the file's time alone",
         [&](const std::string& file) {
             timespec time = timeOf(file);
             time.tv_nsec = (time.tv_nsec + 1) % 1'000'000'000;
             setTime(file, time);
             return file;
         },
         false, kVersion, 20},
        {"the path: the same file elsewhere",
         [&](const std::string& file) {
             const std::string copy = (dir_ / "copy.png").string();
             fs::copy_file(file, copy);
             return copy;
         },
         false, kVersion, 20},
        {"the transparency", [](const std::string& file) { return file; }, true, kVersion, 20},
        {"the program's version", [](const std::string& file) { return file; }, false, "5.0.2", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        fs::remove_all(dir_ / "skin");
        fs::create_directories(dir_ / "skin");
        fs::remove(cacheFile_);
        const std::string file = savePicture("face.png", original);
        start({{file, false}});

        const std::string changed = c.apply(file);
        std::vector<PictureRef> shown;
        EXPECT_EQ(decodesIn([&] { shown = start({{changed, c.transparent}}, c.version); }), 1);
        ASSERT_TRUE(shown[0]);
        EXPECT_EQ(shown[0]->width(), c.width);
        EXPECT_EQ(imageOf(shown[0]), imageOf(QtPictureLoader().load(changed, c.transparent)));
        EXPECT_EQ(decodesIn([&] { start({{changed, c.transparent}}, c.version); }), 0);
    }
}

// Where a stored cache file is damaged or cut short: the pictures are decoded as if there were none,
// look as they should, and the file is written anew.
TEST_F(CachedPictureLoaderTest, DamagedTruncatedOrForeignFileIsIgnoredAndRewritten) {
    const std::string face = savePicture("face.png", pattern(40, 30, 7));
    const std::string small = savePicture("small.png", pattern(3, 2, 8));
    const std::vector<std::pair<std::string, bool>> files = {{face, false}, {small, true}};
    const std::vector<PictureRef> decoded = start(files);
    std::string good;
    {
        std::ifstream in(cacheFile_, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(good.size(), 40u * 30 * 4);

    struct Case {
        const char* damage;
        std::function<std::string(std::string)> apply;
    };
    auto flip = [](std::size_t at) {
        return [at](std::string bytes) {
            bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
            return bytes;
        };
    };
    const std::vector<Case> cases = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut inside the header", [](const std::string& bytes) { return bytes.substr(0, 20); }},
        {"cut in half", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"the last byte missing", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"a byte too many", [](std::string bytes) { return bytes + '\0'; }},
        {"the magic", flip(0)},
        {"the size field", flip(8)},
        {"the picture count", flip(24)},
        {"the first record's width", flip(48 + 32)},
        {"a pixel in the middle", flip(good.size() / 2)},
        {"the last pixel", flip(good.size() - 1)},
        {"another program's file", [](const std::string& bytes) { return std::string(bytes.size(), 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        {
            std::ofstream out(cacheFile_, std::ios::binary | std::ios::trunc);
            out << c.apply(good);
        }
        std::vector<PictureRef> shown;
        EXPECT_EQ(decodesIn([&] { shown = start(files); }), 2);
        for (std::size_t index = 0; index < files.size(); ++index) {
            EXPECT_EQ(imageOf(shown[index]), imageOf(decoded[index])) << index;
        }
        EXPECT_EQ(decodesIn([&] { start(files); }), 0);
    }
}

TEST_F(CachedPictureLoaderTest, CacheThatCannotBeWrittenLeavesThePicturesAsDecoded) {
    const std::string face = savePicture("face.png", pattern(12, 12, 9));
    const QImage expected = imageOf(QtPictureLoader().load(face, false));

    struct Case {
        const char* place;
        std::function<void()> make;
        std::string file;
        bool asRoot; // the case holds for a user whom permissions bind too
    };
    const fs::path brelkoFolder = dir_ / "cache" / "brelko";
    const std::vector<Case> cases = {
        {"the cache folder is a file",
         [&] {
             fs::create_directories(brelkoFolder.parent_path());
             std::ofstream(brelkoFolder) << "not a folder";
         },
         cacheFile_, true},
        {"the cache folder is read-only",
         [&] {
             fs::create_directories(brelkoFolder);
             fs::permissions(brelkoFolder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         cacheFile_, false},
        {"the cache lies where no file can be made", [] {}, "/proc/brelko/pictures", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        if (!c.asRoot && ::geteuid() == 0) {
            continue;
        }
        std::error_code ignored;
        fs::permissions(brelkoFolder, fs::perms::owner_all, ignored);
        fs::remove_all(dir_ / "cache");
        c.make();
        for (int run = 0; run < 2; ++run) {
            CachedPictureLoader loader(decoder_, decoder_.budget(), c.file, kVersion);
            decoder_.decoded = 0;
            const PictureRef picture = loader.load(face, false);
            EXPECT_EQ(imageOf(picture), expected);
            EXPECT_EQ(decoder_.decoded, 1);
            EXPECT_FALSE(loader.store());
        }
        EXPECT_FALSE(fs::exists(c.file));
    }
}

// A picture from the cache file claims its bytes as a decoded one does, from the decoder's budget.
TEST_F(CachedPictureLoaderTest, CachedPicturesClaimTheirBytesFromTheBudget) {
    const std::string face = savePicture("face.png", pattern(20, 10, 4));
    start({{face, false}});
    PictureBudget budget(decodedBytes(20, 10));
    CachedPictureLoader loader(decoder_, budget, cacheFile_, kVersion);
    EXPECT_EQ(decodesIn([&] {
                  PictureRef first = loader.load(face, false);
                  ASSERT_TRUE(first);
                  EXPECT_EQ(budget.used(), decodedBytes(20, 10));
                  EXPECT_EQ(loader.load(face, false), nullptr) << "past the budget";
                  // Until the cache is stored the loader holds what it handed out.
                  EXPECT_TRUE(loader.store());
                  first.reset();
                  EXPECT_EQ(budget.used(), 0);
                  EXPECT_TRUE(loader.load(face, false));
              }),
              0);
}

TEST_F(CachedPictureLoaderTest, MissingOrUndecodableFileIsTheDecodersAnswer) {
    const std::string broken = (dir_ / "skin" / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    for (int run = 0; run < 2; ++run) {
        CachedPictureLoader loader(decoder_, decoder_.budget(), cacheFile_, kVersion);
        EXPECT_EQ(loader.load(broken, false), nullptr);
        EXPECT_EQ(loader.load((dir_ / "skin" / "missing.png").string(), false), nullptr);
        EXPECT_TRUE(loader.store());
    }
    EXPECT_FALSE(fs::exists(cacheFile_));
}

TEST(PictureCacheFileTest, CacheLiesInTheUsersCacheFolder) {
    struct Case {
        const char* cacheHome;
        const char* home;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"/x/cache", "/home/u", "/x/cache/brelko/pictures"},
        {nullptr, "/home/u", "/home/u/.cache/brelko/pictures"},
        {"relative/cache", "/home/u", "/home/u/.cache/brelko/pictures"},
        {"", "/home/u", "/home/u/.cache/brelko/pictures"},
        {nullptr, nullptr, ""},
    };
    const std::string savedCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cacheHome ? c.cacheHome : "(unset)");
        c.cacheHome ? setenv("XDG_CACHE_HOME", c.cacheHome, 1) : unsetenv("XDG_CACHE_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(pictureCacheFile(), c.file);
    }
    setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace brelko
