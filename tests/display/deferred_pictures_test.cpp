#include "display/deferred_pictures.h"
#include "tests/support/fake_picture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::FakePicture;

// Decodes every path but those it is told are damaged, and records what it was asked.
class RecordingLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool) override {
        loads.push_back(path);
        return damaged.count(path) ? nullptr : FakePicture::make(40, 30, path);
    }
    PictureRef placeholder(bool transparent) override {
        return FakePicture::make(10, 10, transparent ? "placeholder, keyed" : "placeholder");
    }

    std::vector<std::string> loads;
    std::set<std::string> damaged;
};

TEST(DeferredPicturesTest, AFileIsDecodedOnceAndOnlyWhenItsPictureIsFirstNeeded) {
    RecordingLoader files;
    DeferredPictureLoader deferred(files);
    const PictureRef first = deferred.load("1.bmp", false);
    const PictureRef second = deferred.load("2.bmp", false);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(files.loads.empty());

    EXPECT_EQ(FakePicture::tagOf(decodedPicture(second)), "2.bmp");
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(first->height(), 30);
    EXPECT_EQ(FakePicture::tagOf(decodedPicture(first)), "1.bmp");
    EXPECT_EQ(files.loads, (std::vector<std::string>{"2.bmp", "1.bmp"}));
}

TEST(DeferredPicturesTest, AFileThatDoesNotDecodeGivesThePlaceholderOfItsKind) {
    RecordingLoader files;
    files.damaged = {"bad.bmp"};
    DeferredPictureLoader deferred(files);
    EXPECT_EQ(FakePicture::tagOf(decodedPicture(deferred.load("bad.bmp", false))), "placeholder");
    EXPECT_EQ(FakePicture::tagOf(decodedPicture(deferred.load("bad.bmp", true))), "placeholder, keyed");
    EXPECT_EQ(FakePicture::tagOf(deferred.placeholder(true)), "placeholder, keyed");
}

TEST(DeferredPicturesTest, APictureMadeAtOnceIsItsOwnDecodedPicture) {
    const PictureRef picture = FakePicture::make(5, 5, "drawn");
    EXPECT_EQ(decodedPicture(picture), picture);
    EXPECT_EQ(decodedPicture(nullptr), nullptr);
}

} // namespace
} // namespace brelko
