#include "display/skin_loader.h"
#include "tests/skin/generated_skin.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>
#include <tuple>
#include <utility>

namespace brelko::testing {
namespace {

constexpr QRect kFace(0, 0, 562, 374);

bool isClickArea(ImageId id) {
    return imageName(id).ends_with("_top") && id != ImageId::im_background_screen_top;
}

bool isDigitPosition(ImageId id) {
    return imageName(id).starts_with("im_panel_digit_pos_");
}

class SkinLayout : public ::testing::Test {
protected:
    const GeneratedSkin& skin = GeneratedSkin::shared();
    void SetUp() override { ASSERT_TRUE(skin.ok()); }
};

TEST_F(SkinLayout, CommonAndWindowedSectionsDescribeTheDevice) {
    const IniFile& ini = skin.config();
    EXPECT_EQ(ini.readString("Common", "SkinDir", ""), "Graphics\\Skin\\");
    EXPECT_EQ(ini.readInteger("Common", "GameWidth", 0), 562);
    EXPECT_EQ(ini.readInteger("Common", "GameHeight", 0), 374);
    EXPECT_EQ(ini.readInteger("VideoMode", "TranspColor", 0), 0x00ff00ff);
    EXPECT_EQ(ini.readString("Fullscreen", "GameOffsetX", ""), "Center");
    EXPECT_EQ(ini.readString("Fullscreen", "GameOffsetY", ""), "Center");
    EXPECT_EQ(ini.readInteger("Fullscreen", "BackdropStretch", 0), 1);
    EXPECT_EQ(ini.readInteger("Fullscreen", "BgColor", -1) & 0xff000000, 0);
    const int logoCorner = ini.readInteger("Fullscreen", "LogoPosition", -1);
    EXPECT_TRUE(logoCorner >= 0 && logoCorner <= 3) << logoCorner;
}

TEST_F(SkinLayout, EveryImageSectionNamesAPictureThatFitsItsRectangleOnTheFace) {
    for (std::size_t n = 0; n < kSkinImageTable.size(); ++n) {
        const ImageId id = kSkinImageTable[n];
        SCOPED_TRACE(std::string(imageName(id)) + " in [Image" + std::to_string(n + 1) + "]");
        const std::string file = skin.fileOf(id);
        const QRect rect = skin.rectOf(id);
        EXPECT_FALSE(rect.isEmpty());
        EXPECT_TRUE(kFace.contains(rect))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        if (isClickArea(id) || isDigitPosition(id)) {
            EXPECT_EQ(file, "nil");
            continue;
        }
        ASSERT_TRUE(file.ends_with(".png")) << file;
        const QImage picture = skin.pictureOf(id);
        ASSERT_FALSE(picture.isNull()) << file;
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(picture.size(), rect.size());
    }
}

TEST_F(SkinLayout, DevicePictureShowsOnlyTheDeviceWithACleanEdge) {
    const QImage body = skin.pictureOf(ImageId::im_background);
    ASSERT_EQ(body.size(), kFace.size());
    EXPECT_EQ(skin.rectOf(ImageId::im_background), kFace);
    int seeThrough = 0;
    for (int y = 0; y < body.height(); ++y) {
        for (int x = 0; x < body.width(); ++x) {
            const QRgb pixel = body.pixel(x, y);
            ASSERT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255)
                << "half-transparent at " << x << "," << y;
            if (qAlpha(pixel) == 0) {
                ++seeThrough;
                EXPECT_EQ(pixel & 0x00ffffff, 0x00ff00ffu) << "key colour at " << x << "," << y;
                continue;
            }
            // A visible pixel near the key colour would show as a pink fringe on the desktop.
            const int distance = std::abs(qRed(pixel) - 255) + qGreen(pixel) + std::abs(qBlue(pixel) - 255);
            ASSERT_GT(distance, 120) << "near the key colour at " << x << "," << y;
        }
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(561, 0), QPoint(0, 373), QPoint(561, 373)}) {
        EXPECT_EQ(qAlpha(body.pixel(corner)), 0);
    }
    EXPECT_EQ(qAlpha(body.pixel(281, 187)), 255);
    EXPECT_GT(seeThrough, 0);
    EXPECT_LT(seeThrough, body.width() * body.height() / 20);
}

TEST_F(SkinLayout, PressedButtonsLieExactlyOverTheirClickAreasAndLookDifferent) {
    const QImage body = skin.pictureOf(ImageId::im_background);
    const std::pair<ImageId, ImageId> buttons[] = {
        {ImageId::btn_game_a_down, ImageId::btn_game_a_top},
        {ImageId::btn_game_b_down, ImageId::btn_game_b_top},
        {ImageId::btn_time_down, ImageId::btn_time_top},
        {ImageId::btn_1_nw_down, ImageId::btn_1_nw_top},
        {ImageId::btn_2_ne_down, ImageId::btn_2_ne_top},
        {ImageId::btn_3_sw_down, ImageId::btn_3_sw_top},
        {ImageId::btn_4_se_down, ImageId::btn_4_se_top},
    };
    for (const auto& [down, top] : buttons) {
        SCOPED_TRACE(std::string(imageName(down)));
        const QRect rect = skin.rectOf(down);
        EXPECT_EQ(rect, skin.rectOf(top));
        const QImage pressed = skin.pictureOf(down);
        ASSERT_FALSE(pressed.isNull());
        EXPECT_EQ(qAlpha(pressed.pixel(pressed.width() / 2, pressed.height() / 2)), 255);
        long difference = 0;
        for (int y = 0; y < pressed.height(); ++y) {
            for (int x = 0; x < pressed.width(); ++x) {
                const QRgb a = pressed.pixel(x, y);
                const QRgb b = body.pixel(rect.x() + x, rect.y() + y);
                if (qAlpha(a) == 255) {
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b));
                }
            }
        }
        EXPECT_GT(difference / (pressed.width() * pressed.height()), 10);
    }
    for (ImageId clickArea : {ImageId::btn_set_top, ImageId::btn_game_a_top, ImageId::btn_2_ne_top}) {
        const QRect rect = skin.rectOf(clickArea);
        EXPECT_EQ(qAlpha(body.pixel(rect.center())), 255) << imageName(clickArea);
    }
}

// Each station's keeper stands over the path cell he guards, and his tumbled duckling lies beneath it.
TEST_F(SkinLayout, StationsStandOverTheirCellsAndItemsRunAlongTheirRows) {
    for (int row = 1; row <= 2; ++row) {
        int previousLeft = -1;
        for (int cell = 1; cell <= 10; ++cell) {
            const std::string name = "im_item_" + std::to_string(row) + std::to_string(cell);
            const QRect item = skin.rectOf(imageNamed(name));
            EXPECT_GT(item.left(), previousLeft) << name;
            previousLeft = item.left();
        }
    }
    const std::tuple<ImageId, ImageId, ImageId> stations[] = {
        {ImageId::im_hero_14, ImageId::im_item_14, ImageId::im_miss_14},
        {ImageId::im_hero_17, ImageId::im_item_17, ImageId::im_miss_17},
        {ImageId::im_hero_24, ImageId::im_item_24, ImageId::im_miss_24},
        {ImageId::im_hero_27, ImageId::im_item_27, ImageId::im_miss_27},
    };
    for (const auto& [hero, item, miss] : stations) {
        SCOPED_TRACE(std::string(imageName(hero)));
        const QRect body = skin.rectOf(hero);
        const QRect cell = skin.rectOf(item);
        EXPECT_TRUE(body.left() <= cell.center().x() && cell.center().x() <= body.right());
        EXPECT_LT(body.bottom(), cell.top());
        EXPECT_GT(skin.rectOf(miss).top(), cell.bottom());
    }
    EXPECT_LT(skin.rectOf(ImageId::im_hero_14).bottom(), skin.rectOf(ImageId::im_hero_24).top());
}

} // namespace
} // namespace brelko::testing
