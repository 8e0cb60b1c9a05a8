#include "display/face.h"
#include "display/segments.h"
#include "tests/support/fake_picture.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::FakePicture;

// A face whose digit glyphs carry pictures tagged "0".."9", so the panel reads back as text.
struct SegmentsFixture {
    SegmentsFixture() {
        segments.tables().build();
        for (int d = 0; d <= 9; ++d) {
            face.setPicture(tables().numberGlyphs[d], FakePicture::make(12, 20, std::to_string(d)));
        }
    }

    const SegmentTables& tables() const { return segments.tables(); }
    bool lit(ImageId id) const { return face.image(id).visible; }

    std::string panel() const {
        std::string text;
        for (int position = 1; position <= 4; ++position) {
            const PictureRef& picture = face.image(tables().digitSlot(position)).picture;
            const std::string tag = FakePicture::tagOf(picture);
            text += !picture ? ' ' : (tag.size() == 1 ? tag[0] : '?');
        }
        return text;
    }

    std::set<ImageId> litImages() const {
        std::set<ImageId> result;
        for (int i = 0; i < kImageCount; ++i) {
            if (face.image(static_cast<ImageId>(i)).visible) {
                result.insert(static_cast<ImageId>(i));
            }
        }
        return result;
    }

    Face face;
    Segments segments{face};
};

std::set<ImageId> idsNamed(const std::vector<std::string>& names) {
    std::set<ImageId> result;
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        for (const std::string& name : names) {
            if (imageName(id) == name) {
                result.insert(id);
            }
        }
    }
    EXPECT_EQ(result.size(), names.size()) << "an unknown image name";
    return result;
}

std::string name(ImageId id) {
    return id == ImageId::Count ? "(none)" : std::string(imageName(id));
}

TEST(SegmentTables, EveryEntryIsTheImageItsIndicesName) {
    SegmentTables t;
    t.build();
    for (int position = 1; position <= 4; ++position) {
        EXPECT_EQ(name(t.digitSlot(position)), "im_panel_digit_pos_" + std::to_string(position));
    }
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(name(t.numberGlyphs[d]), "im_panel_number_" + std::to_string(d));
    }
    for (int mark = 1; mark <= 10; ++mark) {
        EXPECT_EQ(name(t.missMark(mark)),
                  std::string(mark < 10 ? "im_panel_miss_0" : "im_panel_miss_") + std::to_string(mark));
    }
    for (int row = 1; row <= 2; ++row) {
        for (int cell = 1; cell <= 10; ++cell) {
            EXPECT_EQ(name(t.itemImages.at(row, cell)),
                      "im_item_" + std::to_string(row) + std::to_string(cell));
        }
    }
    // Station i's segments are named for its row and column.
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const StationSegments& at = t.stationImages[i];
        const std::string rc = std::to_string(kStations[i].row) + std::to_string(kStations[i].column);
        EXPECT_EQ(name(at.hero), "im_hero_" + rc);
        EXPECT_EQ(name(at.heroUp), "im_hero_" + rc + "_up");
        EXPECT_EQ(name(at.heroDown), "im_hero_" + rc + "_down");
        EXPECT_EQ(name(at.miss), "im_miss_" + rc);
        EXPECT_EQ(name(at.obstacle), "im_obstacle_" + rc);
    }
}

TEST(PanelScore, ShowsTheNumberRightAlignedModulo10000) {
    struct Case {
        int number;
        const char* shown;
    };
    const Case cases[] = {
        {0, "   0"},
        {7, "   7"},
        {42, "  42"},
        {100, " 100"},
        {1000, "1000"},
        {9999, "9999"},
        {10000, "   0"},
        {10007, "   7"},
        {12345, "2345"},
        {8888, "8888"},
        {INT_MAX, "3647"}, // 2147483647 modulo 10000
        // No minus sign on the panel: a negative number shows its magnitude modulo 10000.
        {-7, "   7"},
        {-12345, "2345"},
        {INT_MIN, "3648"},
    };
    for (const Case& c : cases) {
        SegmentsFixture f;
        f.segments.showScore(8888, true);
        f.segments.showScore(c.number, true);
        EXPECT_EQ(f.panel(), c.shown) << c.number;
    }
}

TEST(PanelScore, HiddenBlanksAllFourPositionsWhateverTheNumber) {
    for (int number : {0, 7, 8888, 12345, -1}) {
        SegmentsFixture f;
        f.segments.showScore(8888, true);
        f.segments.showScore(number, false);
        EXPECT_EQ(f.panel(), "    ") << number;
    }
}

TEST(PanelScore, OnlyPicturesChangeNotVisibility) {
    SegmentsFixture f;
    f.segments.showScore(1234, true);
    for (int position = 1; position <= 4; ++position) {
        EXPECT_FALSE(f.lit(f.tables().digitSlot(position)));
    }
    for (int d = 0; d <= 9; ++d) {
        EXPECT_FALSE(f.lit(f.tables().numberGlyphs[d]));
    }
}

TEST(Digits, SetDigitCopiesTheGlyphAndClearDigitEmptiesThePosition) {
    SegmentsFixture f;
    f.segments.setDigit(2, 5);
    f.segments.setDigit(4, 0);
    EXPECT_EQ(f.panel(), " 5 0");
    EXPECT_EQ(f.face.image(ImageId::im_panel_digit_pos_2).picture,
              f.face.image(ImageId::im_panel_number_5).picture);
    f.segments.clearDigit(2);
    EXPECT_EQ(f.panel(), "   0");
}

TEST(PanelMiss, LightsTheFirstCountMarks) {
    struct Case {
        int count;
        int lit;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 5}, Case{10, 10}, Case{11, 10}, Case{-3, 0}}) {
        SegmentsFixture f;
        f.segments.showMissMarks(10);
        f.segments.showMissMarks(c.count);
        for (int mark = 1; mark <= 10; ++mark) {
            EXPECT_EQ(f.lit(f.tables().missMark(mark)), mark <= c.lit)
                << "count " << c.count << " mark " << mark;
        }
    }
}

const std::vector<std::string> kHeroAndObstacles = {
    "im_hero_14",      "im_hero_14_up",   "im_hero_14_down", "im_hero_17",
    "im_hero_17_up",   "im_hero_17_down", "im_hero_24",      "im_hero_24_up",
    "im_hero_24_down", "im_hero_27",      "im_hero_27_up",   "im_hero_27_down",
    "im_obstacle_14",  "im_obstacle_17",  "im_obstacle_24",  "im_obstacle_27",
};

TEST(ShowHero, LightsOneStationInItsPoseAndTheObstacles) {
    struct Case {
        int column;
        int row;
        int pose;
        std::vector<std::string> lit; // among the hero pictures and obstacles
    };
    const Case cases[] = {
        {4, 1, PoseUp, {"im_hero_14", "im_hero_14_up", "im_obstacle_17", "im_obstacle_24", "im_obstacle_27"}},
        {7,
         2,
         PoseDown,
         {"im_hero_27", "im_hero_27_down", "im_obstacle_14", "im_obstacle_17", "im_obstacle_24",
          "im_obstacle_27"}},
        {7, 1, PoseUp, {"im_hero_17", "im_hero_17_up", "im_obstacle_14", "im_obstacle_24", "im_obstacle_27"}},
        {4,
         2,
         PoseDown,
         {"im_hero_24", "im_hero_24_down", "im_obstacle_14", "im_obstacle_17", "im_obstacle_24",
          "im_obstacle_27"}},
        // Not a station: no hero at all, every obstacle lit.
        {5, 1, PoseUp, {"im_obstacle_14", "im_obstacle_17", "im_obstacle_24", "im_obstacle_27"}},
    };
    const std::set<ImageId> group = idsNamed(kHeroAndObstacles);
    for (const Case& c : cases) {
        SegmentsFixture f;
        f.segments.showAll(true);
        f.segments.showHero(c.column, c.row, c.pose);
        std::set<ImageId> litInGroup;
        for (ImageId id : f.litImages()) {
            if (group.count(id)) {
                litInGroup.insert(id);
            }
        }
        EXPECT_EQ(litInGroup, idsNamed(c.lit)) << c.column << "," << c.row << " pose " << c.pose;
        // Miss pictures and items are left as they were.
        EXPECT_TRUE(f.lit(ImageId::im_miss_14));
        EXPECT_TRUE(f.lit(ImageId::im_item_110));
    }
}

TEST(ShowAllGroups, EachLightsAndDarkensExactlyItsOwnImages) {
    struct Case {
        const char* label;
        void (Segments::*operation)(bool);
        std::vector<std::string> images;
    };
    const Case cases[] = {
        {"hero",
         &Segments::showAllHeroes,
         {"im_hero_14", "im_hero_14_up", "im_hero_14_down", "im_hero_17", "im_hero_17_up", "im_hero_17_down",
          "im_hero_24", "im_hero_24_up", "im_hero_24_down", "im_hero_27", "im_hero_27_up",
          "im_hero_27_down"}},
        {"miss", &Segments::showAllMisses, {"im_miss_14", "im_miss_17", "im_miss_24", "im_miss_27"}},
        {"obstacle",
         &Segments::showAllObstacles,
         {"im_obstacle_14", "im_obstacle_17", "im_obstacle_24", "im_obstacle_27"}},
        {"item",
         &Segments::showAllItems,
         {"im_item_11", "im_item_12", "im_item_13",  "im_item_14", "im_item_15", "im_item_16", "im_item_17",
          "im_item_18", "im_item_19", "im_item_110", "im_item_21", "im_item_22", "im_item_23", "im_item_24",
          "im_item_25", "im_item_26", "im_item_27",  "im_item_28", "im_item_29", "im_item_210"}},
    };
    for (const Case& c : cases) {
        SegmentsFixture f;
        const std::set<ImageId> before = f.litImages();
        (f.segments.*c.operation)(true);
        std::set<ImageId> expected = before;
        const std::set<ImageId> group = idsNamed(c.images);
        expected.insert(group.begin(), group.end());
        EXPECT_EQ(f.litImages(), expected) << c.label;
        (f.segments.*c.operation)(false);
        EXPECT_EQ(f.litImages(), before) << c.label;
    }
}

// Every LCD segment: the indicators, digit positions, miss marks and all game segments, but not the
// glyphs (never lit), the pressed-button pictures or anything that is not part of the LCD.
std::set<ImageId> lcdSegments() {
    std::set<ImageId> result;
    for (int i = index(ImageId::im_panel_game_a); i <= index(ImageId::im_hero_27); ++i) {
        result.insert(static_cast<ImageId>(i));
    }
    for (int i = index(ImageId::im_hero_14_down); i <= index(ImageId::im_hero_27_up); ++i) {
        result.insert(static_cast<ImageId>(i));
    }
    return result;
}

std::set<ImageId> visibleAtCreation() {
    Face face;
    std::set<ImageId> result;
    for (int i = 0; i < kImageCount; ++i) {
        if (face.image(static_cast<ImageId>(i)).visible) {
            result.insert(static_cast<ImageId>(i));
        }
    }
    return result;
}

TEST(ShowAll, LitLightsEveryLcdSegmentAndNothingElse) {
    SegmentsFixture f;
    f.segments.showAll(true);
    std::set<ImageId> expected = visibleAtCreation();
    const std::set<ImageId> lcd = lcdSegments();
    expected.insert(lcd.begin(), lcd.end());
    EXPECT_EQ(f.litImages(), expected);
    EXPECT_TRUE(f.lit(ImageId::im_panel_bell));
    EXPECT_EQ(f.panel(), "8888");
}

TEST(ShowAll, DarkLeavesOnlyTheDigitPositionsVisibleWithClearPictures) {
    SegmentsFixture f;
    f.segments.showAll(true);
    f.segments.showAll(false);
    std::set<ImageId> expected = visibleAtCreation();
    for (int position = 1; position <= 4; ++position) {
        expected.insert(f.tables().digitSlot(position));
    }
    EXPECT_EQ(f.litImages(), expected);
    EXPECT_EQ(f.panel(), "    ");
}

TEST(ShowAll, DarkOnAFreshFaceAlreadyMakesTheDigitPositionsVisible) {
    SegmentsFixture f;
    f.segments.showAll(false);
    for (int position = 1; position <= 4; ++position) {
        EXPECT_TRUE(f.lit(f.tables().digitSlot(position)));
    }
}

TEST(SegmentChanges, ReportTheRectangleOfTheChangedSegmentOnly) {
    SegmentsFixture f;
    f.face.setRect(ImageId::im_item_15, {40, 50, 12, 14});
    f.face.setRect(ImageId::im_panel_digit_pos_3, {100, 10, 12, 20});
    f.face.setVisible(ImageId::im_panel_digit_pos_3, true);
    std::vector<Rect> changes;
    f.face.onChange = [&changes](ImageId, const Rect& rect) { changes.push_back(rect); };

    f.face.setVisible(ImageId::im_item_15, true);
    f.face.setVisible(ImageId::im_item_15, true); // no change, no repaint
    f.segments.setDigit(3, 4);
    EXPECT_EQ(changes, (std::vector<Rect>{{40, 50, 12, 14}, {100, 10, 12, 20}}));
}

} // namespace
} // namespace brelko
