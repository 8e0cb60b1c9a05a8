#include "display/face.h"
#include "display/skin_loader.h"
#include "tests/support/fake_picture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace brelko {
namespace {

struct Layer {
    ImageId first;
    ImageId last;
    bool transparent;
    bool visible;
};

// The stacking layers, bottom to top, with the transparency and visibility each image is created with.
const Layer kLayers[] = {
    {ImageId::im_backdrop, ImageId::im_backdrop, false, true},
    {ImageId::im_backdrop_logo, ImageId::im_backdrop_logo, true, true},
    {ImageId::im_background, ImageId::im_background, true, true},
    {ImageId::btn_1_nw_down, ImageId::btn_time_down, false, false},
    {ImageId::im_panel_number_0, ImageId::im_panel_number_9, true, false},
    {ImageId::im_panel_game_a, ImageId::im_panel_miss_10, true, false},
    {ImageId::im_item_11, ImageId::im_hero_27, true, false},
    {ImageId::btn_2_ne_top, ImageId::btn_time_top, false, true},
    {ImageId::im_hero_14_down, ImageId::im_hero_27_up, true, false},
    {ImageId::im_background_screen_top, ImageId::im_background_screen_top, true, true},
    {ImageId::btn_game_menu_background, ImageId::btn_game_menu_background, false, true},
    {ImageId::btn_game_menu_top, ImageId::btn_game_menu_top, false, true},
};

TEST(Face, EveryImageStartsWithItsLayersTransparencyAndVisibility) {
    const Face face;
    int covered = 0;
    for (const Layer& layer : kLayers) {
        for (int i = index(layer.first); i <= index(layer.last); ++i) {
            const Image& image = face.image(static_cast<ImageId>(i));
            const std::string name(imageName(static_cast<ImageId>(i)));
            EXPECT_EQ(image.transparent, layer.transparent) << name;
            EXPECT_EQ(image.visible, layer.visible) << name;
            EXPECT_FALSE(image.picture) << name;
            ++covered;
        }
    }
    EXPECT_EQ(covered, kImageCount) << "the layers must cover every image once";
}

TEST(Face, MouseRolesAndCursors) {
    struct Case {
        ImageId id;
        MouseRole mouse;
        Cursor cursor;
    };
    const Case cases[] = {
        {ImageId::im_background, MouseRole::Drag, Cursor::Arrow},
        {ImageId::im_background_screen_top, MouseRole::Drag, Cursor::Arrow},
        {ImageId::btn_set_top, MouseRole::SetButton, Cursor::Help},
        {ImageId::btn_game_a_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_game_b_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_time_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_1_nw_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_2_ne_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_3_sw_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_4_se_top, MouseRole::Button, Cursor::HandPoint},
        {ImageId::btn_game_menu_top, MouseRole::MenuButton, Cursor::Arrow},
    };
    const Face face;
    std::set<ImageId> withRole;
    for (const Case& c : cases) {
        EXPECT_EQ(face.image(c.id).mouse, c.mouse) << imageName(c.id);
        EXPECT_EQ(face.image(c.id).cursor, c.cursor) << imageName(c.id);
        withRole.insert(c.id);
    }
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        if (!withRole.count(id)) {
            EXPECT_EQ(face.image(id).mouse, MouseRole::None) << imageName(id);
        }
    }
    EXPECT_TRUE(face.image(ImageId::im_backdrop).anchored);
    EXPECT_TRUE(face.image(ImageId::im_backdrop).center);
}

TEST(Face, HitTestFindsTheTopmostVisibleImageWhateverItsPicture) {
    Face face;
    face.setRect(ImageId::im_background, {0, 0, 100, 100});
    face.setRect(ImageId::btn_game_a_top, {10, 10, 20, 20});
    face.setRect(ImageId::im_item_11, {10, 10, 20, 20});
    face.setVisible(ImageId::im_item_11, true);
    EXPECT_EQ(face.hitTest(15, 15), ImageId::btn_game_a_top); // above the item, no picture needed
    EXPECT_EQ(face.hitTest(30, 30), ImageId::im_background);  // right and bottom edges are outside
    face.setVisible(ImageId::btn_game_a_top, false);
    EXPECT_EQ(face.hitTest(15, 15), ImageId::im_item_11);
    EXPECT_EQ(face.hitTest(150, 15), ImageId::Count);
}

TEST(Face, AutoSizedPictureReportsEachTouchedRectangleOnce) {
    Face face;
    std::vector<Rect> changes;
    face.onChange = [&changes](ImageId, const Rect& rect) { changes.push_back(rect); };
    const ImageId logo = ImageId::im_backdrop_logo;
    face.setRect(logo, {5, 6, 1, 1});
    face.setAutoSize(logo, true);
    changes.clear();

    face.setPicture(logo, test::FakePicture::make(100, 40, "big"));
    EXPECT_EQ(changes, (std::vector<Rect>{{5, 6, 1, 1}, {5, 6, 100, 40}}));
    EXPECT_EQ(face.image(logo).rect, (Rect{5, 6, 100, 40}));

    changes.clear();
    face.setPicture(logo, test::FakePicture::make(100, 40, "same size"));
    EXPECT_EQ(changes, (std::vector<Rect>{{5, 6, 100, 40}}));

    changes.clear();
    face.setVisible(logo, false);
    face.setPicture(logo, test::FakePicture::make(30, 30, "hidden"));
    EXPECT_EQ(changes, (std::vector<Rect>{{5, 6, 100, 40}})) << "only the hiding repaints";
    EXPECT_EQ(face.image(logo).rect, (Rect{5, 6, 30, 30}));
}

TEST(kSkinImageTable, SectionsConfigureTheImagesInDeclarationOrder) {
    struct Case {
        int section;
        const char* image;
    };
    const Case cases[] = {
        {1, "im_background"},         {2, "im_background_screen_top"},
        {3, "btn_game_a_down"},       {4, "btn_game_a_top"},
        {8, "btn_time_top"},          {9, "btn_set_top"},
        {10, "btn_1_nw_down"},        {13, "btn_2_ne_top"},
        {17, "btn_4_se_top"},         {18, "im_panel_game_a"},
        {19, "im_panel_game_b"},      {20, "im_panel_miss_01"},
        {29, "im_panel_miss_10"},     {30, "im_panel_digit_pos_1"},
        {33, "im_panel_digit_pos_4"}, {34, "im_panel_time_colon"},
        {35, "im_panel_time_am"},     {37, "im_panel_time_1"},
        {39, "im_panel_bell"},        {41, "im_panel_chrono"},
        {42, "im_panel_date"},        {43, "im_panel_number_0"},
        {52, "im_panel_number_9"},    {53, "im_hero_14"},
        {54, "im_hero_14_down"},      {55, "im_hero_14_up"},
        {56, "im_obstacle_14"},       {64, "im_obstacle_24"},
        {68, "im_obstacle_27"},       {69, "im_item_11"},
        {78, "im_item_110"},          {79, "im_item_21"},
        {88, "im_item_210"},          {89, "im_miss_14"},
        {90, "im_miss_17"},           {92, "im_miss_27"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imageName(kSkinImageTable[c.section - 1]), c.image) << "Image" << c.section;
    }
}

TEST(kSkinImageTable, HoldsEveryImageOnceExceptTheFourTheLoaderPlacesItself) {
    const std::set<ImageId> entries(kSkinImageTable.begin(), kSkinImageTable.end());
    EXPECT_EQ(entries.size(), kSkinImageTable.size());
    for (ImageId own : {ImageId::im_backdrop, ImageId::im_backdrop_logo, ImageId::btn_game_menu_background,
                        ImageId::btn_game_menu_top}) {
        EXPECT_FALSE(entries.count(own)) << imageName(own);
    }
    EXPECT_FALSE(entries.count(ImageId::Count));
}

} // namespace
} // namespace brelko
