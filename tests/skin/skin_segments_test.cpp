#include "tests/skin/generated_skin.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace brelko::testing {
namespace {

constexpr int kWidth = 562;
constexpr int kHeight = 374;

bool isSegment(ImageId id) {
    const std::string_view name = imageName(id);
    if (name.starts_with("im_panel_number_")) {
        return false;
    }
    for (std::string_view prefix : {"im_panel_", "im_hero_", "im_obstacle_", "im_miss_", "im_item_"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

struct Placed {
    ImageId id;
    QImage picture;
    QRect rect;
};

// Every LCD segment as it appears on the face; a digit position shows the glyph 8, all its segments.
std::vector<Placed> litSegments(const GeneratedSkin& skin) {
    const QImage eight = skin.pictureOf(ImageId::im_panel_number_8);
    std::vector<Placed> segments;
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        if (!isSegment(id)) {
            continue;
        }
        const bool digit = imageName(id).starts_with("im_panel_digit_pos_");
        segments.push_back({id, digit ? eight : skin.pictureOf(id), skin.rectOf(id)});
    }
    return segments;
}

class SkinSegments : public ::testing::Test {
protected:
    const GeneratedSkin& skin = GeneratedSkin::shared();
    void SetUp() override { ASSERT_TRUE(skin.ok()); }
};

TEST_F(SkinSegments, NoTwoSegmentsDrawOnTheSamePixel) {
    std::vector<int> owner(kWidth * kHeight, -1);
    std::map<std::pair<int, int>, int> clashes;
    const std::vector<Placed> segments = litSegments(skin);
    EXPECT_EQ(segments.size(), 65u); // 11 indicators, 4 digits, 10 marks, 4 stations of 5, 20 cells
    for (const Placed& segment : segments) {
        ASSERT_FALSE(segment.picture.isNull()) << imageName(segment.id);
        int drawn = 0;
        for (int y = 0; y < segment.picture.height(); ++y) {
            for (int x = 0; x < segment.picture.width(); ++x) {
                if (qAlpha(segment.picture.pixel(x, y)) == 0) {
                    continue;
                }
                ++drawn;
                int& cell = owner[(segment.rect.y() + y) * kWidth + segment.rect.x() + x];
                if (cell >= 0 && cell != index(segment.id)) {
                    ++clashes[{cell, index(segment.id)}];
                }
                cell = index(segment.id);
            }
        }
        EXPECT_GT(drawn, 0) << imageName(segment.id) << " draws nothing";
    }
    for (const auto& [pair, pixels] : clashes) {
        ADD_FAILURE() << imageName(static_cast<ImageId>(pair.first)) << " and "
                      << imageName(static_cast<ImageId>(pair.second)) << " share " << pixels << " pixels";
    }
}

// The glass sheen lies over the LCD; every segment must be on the glass, under it.
TEST_F(SkinSegments, EverySegmentLiesOnTheLcdGlass) {
    const QRect glass = skin.rectOf(ImageId::im_background_screen_top);
    const QImage body = skin.pictureOf(ImageId::im_background);
    ASSERT_FALSE(glass.isEmpty());
    for (const Placed& segment : litSegments(skin)) {
        EXPECT_TRUE(glass.contains(segment.rect)) << imageName(segment.id);
    }
    // The glass itself is pale: brighter than the bezel around it.
    EXPECT_GT(qGray(body.pixel(glass.center())),
              qGray(body.pixel(glass.left() - 4, glass.center().y())) + 80);
}

TEST_F(SkinSegments, SegmentPicturesAreCroppedToTheirDrawnPixels) {
    for (const Placed& segment : litSegments(skin)) {
        const QImage& p = segment.picture;
        SCOPED_TRACE(std::string(imageName(segment.id)));
        auto rowDrawn = [&](int y) {
            for (int x = 0; x < p.width(); ++x) {
                if (qAlpha(p.pixel(x, y)) > 0)
                    return true;
            }
            return false;
        };
        auto columnDrawn = [&](int x) {
            for (int y = 0; y < p.height(); ++y) {
                if (qAlpha(p.pixel(x, y)) > 0)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(rowDrawn(0) && rowDrawn(p.height() - 1) && columnDrawn(0) && columnDrawn(p.width() - 1));
    }
}

// The glyphs are never lit themselves; copied into a digit position they must stay within the eight,
// which the position was laid out for.
TEST_F(SkinSegments, DigitGlyphsAreDistinctSevenSegmentFiguresWithinTheEight) {
    const QImage eight = skin.pictureOf(ImageId::im_panel_number_8);
    const QSize position = skin.rectOf(ImageId::im_panel_digit_pos_1).size();
    std::vector<QImage> glyphs;
    for (int digit = 0; digit <= 9; ++digit) {
        const QImage glyph = skin.pictureOf(static_cast<ImageId>(index(ImageId::im_panel_number_0) + digit));
        ASSERT_EQ(glyph.size(), position) << digit;
        for (const QImage& other : glyphs) {
            EXPECT_NE(glyph, other) << digit;
        }
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                if (qAlpha(glyph.pixel(x, y)) > 0) {
                    ASSERT_GT(qAlpha(eight.pixel(x, y)), 0)
                        << digit << " outside the eight at " << x << "," << y;
                }
            }
        }
        glyphs.push_back(glyph);
    }
    for (ImageId slot :
         {ImageId::im_panel_digit_pos_2, ImageId::im_panel_digit_pos_3, ImageId::im_panel_digit_pos_4}) {
        EXPECT_EQ(skin.rectOf(slot).size(), position);
    }
}

// Under every segment the device picture carries a faint ghost: darker than the free glass, far paler
// than the lit segment.
TEST_F(SkinSegments, DevicePictureCarriesFaintGhostsOfEverySegment) {
    const QImage body = skin.pictureOf(ImageId::im_background);
    std::vector<bool> covered(kWidth * kHeight, false);
    const std::vector<Placed> segments = litSegments(skin);
    for (const Placed& segment : segments) {
        for (int y = -2; y < segment.picture.height() + 2; ++y) {
            for (int x = -2; x < segment.picture.width() + 2; ++x) {
                const int fx = segment.rect.x() + x;
                const int fy = segment.rect.y() + y;
                if (fx >= 0 && fy >= 0 && fx < kWidth && fy < kHeight) {
                    covered[fy * kWidth + fx] = true;
                }
            }
        }
    }
    for (const Placed& segment : segments) {
        SCOPED_TRACE(std::string(imageName(segment.id)));
        double under = 0;
        int underCount = 0;
        for (int y = 0; y < segment.picture.height(); ++y) {
            for (int x = 0; x < segment.picture.width(); ++x) {
                if (qAlpha(segment.picture.pixel(x, y)) == 255) {
                    under += qGray(body.pixel(segment.rect.x() + x, segment.rect.y() + y));
                    ++underCount;
                }
            }
        }
        // The free glass on the same rows, beside the segment.
        double glass = 0;
        int glassCount = 0;
        for (int y = segment.rect.top(); y <= segment.rect.bottom(); ++y) {
            for (int x = 132; x < 430; ++x) {
                if (!covered[y * kWidth + x]) {
                    glass += qGray(body.pixel(x, y));
                    ++glassCount;
                }
            }
        }
        ASSERT_GT(underCount, 0);
        ASSERT_GT(glassCount, 0);
        const double ghost = glass / glassCount - under / underCount;
        EXPECT_GT(ghost, 4.0);
        EXPECT_LT(ghost, 40.0);
    }
}

} // namespace
} // namespace brelko::testing
