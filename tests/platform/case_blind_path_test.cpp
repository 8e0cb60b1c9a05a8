#include "platform/case_blind_path.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;

// A scratch folder holding a skin laid out on a disk whose names keep their case.
class CaseBlindPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("brelko-case-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        for (const char* file : {"Graphics/Skin/im_item_11.png", "Graphics/Skin/Im_Hero_14.PNG",
                                 "sound/gameover.wav", "two/Got.wav", "two/GOT.wav", "exact/a.png",
                                 "exact/A.png", "folder/Sound", "folder/SOUND/Miss.wav"}) {
            fs::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << file;
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string in(const std::string& name) const { return (root_ / name).string(); }

    fs::path root_;
};

struct Lookup {
    const char* asked;
    const char* found; // relative to the scratch folder; the asked name itself when nothing matches
};

TEST_F(CaseBlindPathTest, FindsTheEntryFolderByFolder) {
    const std::vector<Lookup> table = {
        {"Graphics/Skin/im_item_11.png", "Graphics/Skin/im_item_11.png"}, // exact
        {"Graphics/Skin/Im_Item_11.PNG", "Graphics/Skin/im_item_11.png"}, // the file in another case
        {"graphics/SKIN/im_hero_14.png", "Graphics/Skin/Im_Hero_14.PNG"}, // folders in another case too
        {"Sound/Gameover.wav", "sound/gameover.wav"},                     // a lower-case sample folder
        {"two/got.wav", "two/GOT.wav"},                     // two candidates: the first in byte order
        {"exact/A.png", "exact/A.png"},                     // an exact match wins over another case
        {"exact/a.png", "exact/a.png"},                     //   whichever case it is written in
        {"folder/sound/miss.wav", "folder/SOUND/Miss.wav"}, // a file of the folder's name is passed over
        {"Graphics/Skin/im_item_12.png", "Graphics/Skin/im_item_12.png"}, // none: as written
        {"Graphics/Manual/1.bmp", "Graphics/Manual/1.bmp"},               // no such folder: as written
        {"Graphics/Skin/", "Graphics/Skin/"},
        {"GRAPHICS/skin/", "Graphics/Skin/"}, // a folder with its trailing separator
    };
    for (const Lookup& lookup : table) {
        EXPECT_EQ(caseBlindPath(in(lookup.asked)), in(lookup.found)) << lookup.asked;
    }
}

TEST_F(CaseBlindPathTest, ARelativeNameStaysRelativeToTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(root_);
    const std::string sample = caseBlindPath("Sound/Gameover.wav");
    const std::string missing = caseBlindPath("Sound/Got.wav");
    const std::string dotted = caseBlindPath("./graphics/skin/IM_ITEM_11.png");
    fs::current_path(previous);
    EXPECT_EQ(sample, "sound/gameover.wav");
    EXPECT_EQ(missing, "Sound/Got.wav");
    EXPECT_EQ(dotted, "./Graphics/Skin/im_item_11.png");
}

TEST_F(CaseBlindPathTest, OnlyAsciiLettersFoldTheirCase) {
    std::ofstream(root_ / "caf\xc3\xa9.txt") << "accented";
    EXPECT_EQ(caseBlindPath(in("CAF\xc3\xa9.TXT")), in("caf\xc3\xa9.txt"));
    EXPECT_EQ(caseBlindPath(in("CAF\xc3\x89.TXT")), in("CAF\xc3\x89.TXT"));
}

} // namespace
} // namespace brelko
