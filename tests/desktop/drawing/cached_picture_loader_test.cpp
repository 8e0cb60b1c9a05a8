#include "desktop/drawing/cached_picture_loader.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "display/picture_cache_file.h"
#include "display/picture_cache_format.h"
#include "tests/support/qt_application.h"

#include <QImage>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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

// Records that all name one picture file, as a crafted cache file holds them.
struct RecordGroup {
    PictureSource source;
    std::uint64_t count;
};

// Writes a cache file whose records name the groups' sources, in order, and all point at one picture of
// width x height pixels of one colour, with right checksums, so only the format's bounds can refuse it.
// Zeros lengthen the description to `descriptionSize` when that is longer; the pixels of a black picture
// are left as a hole in the file.
void writeCraftedCache(const std::string& file, const std::vector<RecordGroup>& groups, int width, int height,
                       std::uint32_t colour, std::uint64_t descriptionSize = 0) {
    namespace format = picture_cache;
    auto padded = [](std::uint64_t size, std::uint64_t alignment = 8) {
        return (size + alignment - 1) / alignment * alignment;
    };
    std::uint64_t count = 0;
    for (const RecordGroup& group : groups) {
        count += group.count;
    }
    format::Header header{format::kMagic, 0, 0, count, 0, std::string_view(kVersion).size(), 0};
    std::string description(sizeof header + count * sizeof(format::Record), '\0');
    auto append = [&](std::string_view text) {
        const std::uint64_t offset = description.size();
        description.append(text);
        description.resize(padded(description.size()), '\0');
        return offset;
    };
    header.versionOffset = append(kVersion);
    std::vector<std::uint64_t> pathOffsets;
    for (const RecordGroup& group : groups) {
        pathOffsets.push_back(append(group.source.path));
    }
    description.resize(std::max<std::uint64_t>(description.size(), padded(descriptionSize)), '\0');
    header.descriptionSize = description.size();
    const std::uint64_t pixelOffset = padded(description.size(), format::kPixelAlignment);
    const std::uint64_t pixelBytes = std::uint64_t{4} * static_cast<std::uint64_t>(width) * height;
    header.fileSize = padded(pixelOffset + pixelBytes);

    const std::vector<std::uint32_t> row(static_cast<std::size_t>(width), colour);
    format::Checksum pixels;
    for (int y = 0; y < height; ++y) {
        pixels.add(row.data(), row.size() * 4);
    }
    std::uint64_t at = sizeof header;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const PictureSource& source = groups[group].source;
        const format::Record record{pathOffsets[group],
                                    source.path.size(),
                                    source.fileSize,
                                    source.modifiedNs,
                                    source.inode,
                                    source.changedNs,
                                    static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(height),
                                    pixelOffset,
                                    pixels.value(),
                                    source.transparent ? 1u : 0u};
        for (std::uint64_t copy = 0; copy < groups[group].count; ++copy, at += sizeof record) {
            std::memcpy(description.data() + at, &record, sizeof record);
        }
    }
    std::memcpy(description.data(), &header, sizeof header);
    header.checksum =
        format::checksumOf(description.data() + format::kChecked, description.size() - format::kChecked);
    std::memcpy(description.data(), &header, sizeof header);

    fs::create_directories(fs::path(file).parent_path());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, description.data(), description.size()), static_cast<ssize_t>(description.size()));
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(header.fileSize)), 0);
    for (int y = 0; colour != 0 && y < height; ++y) {
        const auto offset = static_cast<off_t>(pixelOffset + static_cast<std::uint64_t>(y) * row.size() * 4);
        ASSERT_EQ(::pwrite(fd, row.data(), row.size() * 4, offset), static_cast<ssize_t>(row.size() * 4));
    }
    ::close(fd);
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

    // Rewrites the bitmap in place until its change time has moved on: a file system whose clock ticks
    // coarsely stamps a change within the same tick with the same time.
    static void rewriteOnLaterTick(const std::string& file, const QImage& image) {
        auto changed = [&] {
            struct stat status {};
            EXPECT_EQ(::stat(file.c_str(), &status), 0);
            return std::pair(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
        };
        const auto before = changed();
        for (int attempt = 0; attempt < 1000 && changed() == before; ++attempt) {
            ::usleep(1000);
            ASSERT_TRUE(image.save(QString::fromStdString(file), "bmp"));
        }
        ASSERT_NE(changed(), before);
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

    // Writes a cache file of that picture at `file`, as a run on that cache file does.
    void writeCacheOf(const std::string& file, const std::string& picture) {
        CachedPictureLoader run(decoder_, decoder_.budget(), file, kVersion);
        ASSERT_TRUE(run.load(picture, false));
        ASSERT_TRUE(run.store());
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

// A picture that lets its pixels go before the first frame's store is still written whole: the cache keeps
// its pixels until then. Once stored, it decodes its file again when drawn; one taken from the cache lets
// its pixels go at once and decodes its file too.
TEST_F(CachedPictureLoaderTest, APictureThatLetsItsPixelsGoIsCachedWholeAndDecodesAgainWhenDrawn) {
    const std::string file = savePicture("body.png", pattern(16, 12, 4));
    QImage expected;
    {
        CachedPictureLoader loader(decoder_, decoder_.budget(), cacheFile_, kVersion);
        const PictureRef picture = loader.load(file, false);
        expected = imageOf(picture);
        EXPECT_FALSE(dynamic_cast<const QtPicture&>(*picture).releasePixels());
        ASSERT_TRUE(loader.store());
        EXPECT_EQ(imageOf(picture), expected);
    }
    std::vector<PictureRef> cached;
    EXPECT_EQ(decodesIn([&] { cached = start({{file, false}}); }), 0);
    ASSERT_TRUE(cached[0]);
    EXPECT_EQ(imageOf(cached[0]), expected);
    const std::int64_t used = decoder_.budget().used();
    EXPECT_TRUE(dynamic_cast<const QtPicture&>(*cached[0]).releasePixels());
    EXPECT_EQ(decoder_.budget().used(), used - decodedBytes(16, 12));
    EXPECT_EQ(decodesIn([&] { EXPECT_EQ(imageOf(cached[0]), expected); }), 1);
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
// the cache, which the next start then takes; a picture file rewritten with its size and time forged too.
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
        {"the content, written in place with the size and the modification time kept",
         [&](const std::string&) {
             const std::string bitmap = savePicture("forged.bmp", original, "bmp");
             start({{bitmap, false}});
             const timespec time = timeOf(bitmap);
             rewriteOnLaterTick(bitmap, pattern(20, 10, 99));
             setTime(bitmap, time);
             return bitmap;
         },
         false, kVersion, 20},
        {"the file, replaced by another of the same size and modification time",
         [&](const std::string&) {
             const std::string bitmap = savePicture("forged.bmp", original, "bmp");
             start({{bitmap, false}});
             const timespec time = timeOf(bitmap);
             const std::string other = savePicture("other.bmp", pattern(20, 10, 98), "bmp");
             setTime(other, time);
             fs::rename(other, bitmap);
             return bitmap;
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

// Another process shortens, rewrites or removes the cache file between two loads of one run: a picture
// handed out before stays whole (a mapped file would fault on the first paint of a shortened one), and a
// later picture is read from the file only as it was written, decoded otherwise.
TEST_F(CachedPictureLoaderTest, CacheFileChangedWhileRunningNeverChangesWhatIsShown) {
    const std::string face = savePicture("face.png", pattern(40, 30, 10));
    const std::string small = savePicture("small.png", pattern(3, 2, 11));
    const std::string other = savePicture("other.png", pattern(30, 40, 12));
    const std::vector<PictureRef> truth = start({{face, false}, {small, true}});
    std::string good;
    {
        std::ifstream in(cacheFile_, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string otherCache = cacheFile_ + "-other";

    auto overwriteInPlace = [&](const std::string& bytes) {
        const int fd = ::open(cacheFile_.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        int decodes; // of the picture loaded after the change
    };
    const std::vector<Case> cases = {
        {"truncated to nothing", [&] { ASSERT_EQ(::truncate(cacheFile_.c_str(), 0), 0); }, 1},
        {"cut in half",
         [&] { ASSERT_EQ(::truncate(cacheFile_.c_str(), static_cast<off_t>(good.size() / 2)), 0); }, 1},
        {"rewritten in place with other bytes", [&] { overwriteInPlace(std::string(good.size(), 'x')); }, 1},
        {"rewritten in place with another cache of other pictures",
         [&] {
             std::ifstream in(otherCache, std::ios::binary);
             overwriteInPlace(std::string(std::istreambuf_iterator<char>(in), {}));
         },
         1},
        {"removed", [&] { fs::remove(cacheFile_); }, 0},
        {"replaced by another cache", [&] { fs::rename(otherCache, cacheFile_); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        writeCacheOf(otherCache, other);
        {
            std::ofstream out(cacheFile_, std::ios::binary | std::ios::trunc);
            out << good;
        }
        CachedPictureLoader loader(decoder_, decoder_.budget(), cacheFile_, kVersion);
        PictureRef first;
        EXPECT_EQ(decodesIn([&] { first = loader.load(face, false); }), 0);
        c.apply();
        EXPECT_EQ(imageOf(first), imageOf(truth[0]));
        PictureRef second;
        EXPECT_EQ(decodesIn([&] { second = loader.load(small, true); }), c.decodes);
        EXPECT_EQ(imageOf(second), imageOf(truth[1]));
        EXPECT_TRUE(loader.store());
    }
}

// Crafted cache files of right checksums whose records, paths or pictures reach past the format's
// bounds are not taken, whatever they would cost to read, and the next start has a cache anew; one that
// reaches the bounds of records, paths and description but passes none is taken.
TEST_F(CachedPictureLoaderTest, CacheFilePastItsBoundsIsIgnoredAndRebuilt) {
    namespace format = picture_cache;
    const std::string face = savePicture("face.png", pattern(20, 10, 13));
    const PictureSource source = *pictureSource(face, false);
    const PictureSource longPath{"/" + std::string(format::kMaxPathBytes - 1, 'p'), false, 1, 1, 1, 1};
    const PictureSource tooLongPath{"/" + std::string(format::kMaxPathBytes, 'p'), false, 1, 1, 1, 1};
    const PictureSource hugePath{"/" + std::string(std::size_t{1} << 20, 'p'), false, 1, 1, 1, 1};
    constexpr std::uint32_t kColour = 0xFF204060;

    struct Case {
        const char* file;
        std::vector<RecordGroup> groups;
        int width;
        int height;
        std::uint64_t descriptionSize;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"one record of the picture", {{source, 1}}, 20, 10, 0, true},
        {"every bound reached, none passed",
         {{source, 1}, {longPath, format::kMaxPictures - 1}},
         20,
         10,
         format::kMaxDescriptionBytes,
         true},
        {"100,000 records naming one 4 KiB path", {{source, 1}, {longPath, 100'000}}, 20, 10, 0, false},
        {"20,000 records naming one 1 MiB path", {{source, 1}, {hugePath, 20'000}}, 20, 10, 0, false},
        {"one record more than the bound", {{source, format::kMaxPictures + 1}}, 20, 10, 0, false},
        {"a path one byte longer than the bound", {{source, 1}, {tooLongPath, 1}}, 20, 10, 0, false},
        {"a description past its bound", {{source, 1}}, 20, 10, format::kMaxDescriptionBytes + 8, false},
        {"pictures of more bytes together than a run may hold", {{source, 2}}, 16384, 4096, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeCraftedCache(cacheFile_, c.groups, c.width, c.height, c.taken ? kColour : 0, c.descriptionSize);
        PictureBudget budget(std::int64_t{1} << 40);
        CachedPictureLoader loader(decoder_, budget, cacheFile_, kVersion);
        PictureRef shown;
        EXPECT_EQ(decodesIn([&] { shown = loader.load(face, false); }), c.taken ? 0 : 1);
        ASSERT_TRUE(shown);
        if (c.taken) {
            EXPECT_EQ(shown->width(), c.width);
            EXPECT_EQ(imageOf(shown).pixel(0, 0), kColour);
            continue;
        }
        EXPECT_EQ(imageOf(shown), imageOf(QtPictureLoader().load(face, false)));
        EXPECT_TRUE(loader.store());
        EXPECT_EQ(decodesIn([&] { start({{face, false}}); }), 0);
    }
}

// Something other than a regular file at the cache's place is neither read (a FIFO opened for reading
// would wait for a writer forever) nor replaced: the run simply has no cache. A link to a cache file is
// read like the file.
TEST_F(CachedPictureLoaderTest, SpecialFileAtTheCachesPlaceIsNeitherReadNorReplaced) {
    const std::string face = savePicture("face.png", pattern(12, 8, 14));
    const std::string elsewhere = (dir_ / "elsewhere-pictures").string();
    writeCacheOf(elsewhere, face);

    struct Case {
        const char* thing;
        std::function<int()> make; // 0, or an errno that tells this machine cannot make it
        bool readAsCache;
    };
    std::vector<int> sockets;
    const std::vector<Case> cases = {
        {"a FIFO", [&] { return ::mkfifo(cacheFile_.c_str(), 0600) == 0 ? 0 : errno; }, false},
        {"a socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, cacheFile_.c_str(), sizeof address.sun_path - 1);
             sockets.push_back(fd);
             return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
         },
         false},
        {"a device node",
         [&] { return ::mknod(cacheFile_.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 ? 0 : errno; }, false},
        {"a folder", [&] { return fs::create_directory(cacheFile_) ? 0 : EEXIST; }, false},
        {"a link to a cache file",
         [&] { return ::symlink(elsewhere.c_str(), cacheFile_.c_str()) == 0 ? 0 : errno; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing);
        fs::remove_all(fs::path(cacheFile_).parent_path());
        fs::create_directories(fs::path(cacheFile_).parent_path());
        if (const int error = c.make(); error != 0) {
            if (error == EPERM || error == EACCES) {
                std::printf("skipped: this machine may not make %s here (%s)\n", c.thing,
                            std::strerror(error));
                continue;
            }
            FAIL() << std::strerror(error);
        }
        struct stat before {};
        ASSERT_EQ(::lstat(cacheFile_.c_str(), &before), 0);
        for (int run = 0; run < 2; ++run) {
            CachedPictureLoader loader(decoder_, decoder_.budget(), cacheFile_, kVersion);
            PictureRef shown;
            EXPECT_EQ(decodesIn([&] { shown = loader.load(face, false); }), c.readAsCache ? 0 : 1);
            EXPECT_EQ(imageOf(shown), imageOf(QtPictureLoader().load(face, false)));
            EXPECT_EQ(loader.store(), c.readAsCache);
        }
        struct stat after {};
        ASSERT_EQ(::lstat(cacheFile_.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(cacheFile_).parent_path()), {}), 1)
            << "a write left a file behind";
    }
    for (const int fd : sockets) {
        ::close(fd);
    }
}

// A file that a write killed midway left beside the cache is never read for it, and a later run removes
// it once it is a minute old; nothing else in the folder is touched.
TEST_F(CachedPictureLoaderTest, WritesLeftByAKillAreNeverReadAndRemovedOnceAMinuteOld) {
    const std::string face = savePicture("face.png", pattern(12, 8, 15));
    start({{face, false}});
    const fs::path folder = fs::path(cacheFile_).parent_path();
    const fs::path left = folder / "pictures.Ab12Cd";
    fs::rename(cacheFile_, left);
    EXPECT_EQ(decodesIn([&] { start({{face, false}}); }), 1) << "a left write was taken for the cache";

    auto age = [](const fs::path& file, int seconds) {
        const timespec past{std::time(nullptr) - seconds, 0};
        const timespec times[2] = {past, past};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    struct Entry {
        const char* name;
        int ageSeconds;
        bool removed;
        bool folder = false;
    };
    const std::vector<Entry> entries = {
        {"pictures.Ab12Cd", 120, true},        {"pictures.zzzzzz", 61, true},
        {"pictures.Xy34Zw", 30, false},        {"pictures.Ab12C", 120, false},
        {"pictures.Ab12Cde", 120, false},      {"pictures.Ab-2Cd", 120, false},
        {"pictures-Ab12Cd", 120, false},       {"Pictures.Ab12Cd", 120, false},
        {"pictures.Fold3r", 120, false, true},
    };
    for (const Entry& entry : entries) {
        const fs::path file = folder / entry.name;
        if (entry.folder) {
            fs::create_directory(file);
        } else if (entry.name != left.filename()) {
            std::ofstream(file) << "left";
        }
        age(file, entry.ageSeconds);
    }
    fs::create_symlink(dir_ / "skin" / "face.png", folder / "pictures.L1nk00");
    age(folder / "pictures.L1nk00", 120);

    EXPECT_EQ(decodesIn([&] { start({{face, false}}); }), 0);
    for (const Entry& entry : entries) {
        EXPECT_EQ(fs::exists(folder / entry.name), !entry.removed) << entry.name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / "pictures.L1nk00"));
    EXPECT_TRUE(fs::exists(dir_ / "skin" / "face.png"));
    EXPECT_TRUE(fs::is_regular_file(cacheFile_));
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
