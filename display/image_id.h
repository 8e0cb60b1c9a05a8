#pragma once

#include <array>
#include <string_view>

namespace brelko {

// The main window's images, in painting order from bottom to top: the one list from which the enum and
// the names are made.
#define BRELKO_IMAGE_IDS(X)                                                                                  \
    X(im_backdrop)                                                                                           \
    X(im_backdrop_logo)                                                                                      \
    X(im_background)                                                                                         \
    X(btn_1_nw_down)                                                                                         \
    X(btn_3_sw_down)                                                                                         \
    X(btn_2_ne_down)                                                                                         \
    X(btn_4_se_down)                                                                                         \
    X(btn_game_a_down)                                                                                       \
    X(btn_game_b_down)                                                                                       \
    X(btn_time_down)                                                                                         \
    X(im_panel_number_0)                                                                                     \
    X(im_panel_number_1)                                                                                     \
    X(im_panel_number_2)                                                                                     \
    X(im_panel_number_3)                                                                                     \
    X(im_panel_number_4)                                                                                     \
    X(im_panel_number_5)                                                                                     \
    X(im_panel_number_6)                                                                                     \
    X(im_panel_number_7)                                                                                     \
    X(im_panel_number_8)                                                                                     \
    X(im_panel_number_9)                                                                                     \
    X(im_panel_game_a)                                                                                       \
    X(im_panel_game_b)                                                                                       \
    X(im_panel_bell)                                                                                         \
    X(im_panel_time_2)                                                                                       \
    X(im_panel_alarm)                                                                                        \
    X(im_panel_time_1)                                                                                       \
    X(im_panel_chrono)                                                                                       \
    X(im_panel_date)                                                                                         \
    X(im_panel_digit_pos_1)                                                                                  \
    X(im_panel_digit_pos_2)                                                                                  \
    X(im_panel_time_colon)                                                                                   \
    X(im_panel_digit_pos_3)                                                                                  \
    X(im_panel_digit_pos_4)                                                                                  \
    X(im_panel_time_am)                                                                                      \
    X(im_panel_time_pm)                                                                                      \
    X(im_panel_miss_01)                                                                                      \
    X(im_panel_miss_02)                                                                                      \
    X(im_panel_miss_03)                                                                                      \
    X(im_panel_miss_04)                                                                                      \
    X(im_panel_miss_05)                                                                                      \
    X(im_panel_miss_06)                                                                                      \
    X(im_panel_miss_07)                                                                                      \
    X(im_panel_miss_08)                                                                                      \
    X(im_panel_miss_09)                                                                                      \
    X(im_panel_miss_10)                                                                                      \
    X(im_item_11)                                                                                            \
    X(im_item_12)                                                                                            \
    X(im_item_13)                                                                                            \
    X(im_miss_14)                                                                                            \
    X(im_item_14)                                                                                            \
    X(im_item_15)                                                                                            \
    X(im_item_16)                                                                                            \
    X(im_item_17)                                                                                            \
    X(im_miss_17)                                                                                            \
    X(im_item_18)                                                                                            \
    X(im_item_19)                                                                                            \
    X(im_item_110)                                                                                           \
    X(im_obstacle_14)                                                                                        \
    X(im_hero_14)                                                                                            \
    X(im_hero_17)                                                                                            \
    X(im_obstacle_17)                                                                                        \
    X(im_item_21)                                                                                            \
    X(im_item_22)                                                                                            \
    X(im_miss_24)                                                                                            \
    X(im_item_23)                                                                                            \
    X(im_item_24)                                                                                            \
    X(im_item_25)                                                                                            \
    X(im_item_26)                                                                                            \
    X(im_miss_27)                                                                                            \
    X(im_item_27)                                                                                            \
    X(im_item_28)                                                                                            \
    X(im_item_29)                                                                                            \
    X(im_item_210)                                                                                           \
    X(im_hero_24)                                                                                            \
    X(im_obstacle_24)                                                                                        \
    X(im_obstacle_27)                                                                                        \
    X(im_hero_27)                                                                                            \
    X(btn_2_ne_top)                                                                                          \
    X(btn_4_se_top)                                                                                          \
    X(btn_1_nw_top)                                                                                          \
    X(btn_3_sw_top)                                                                                          \
    X(btn_set_top)                                                                                           \
    X(btn_game_a_top)                                                                                        \
    X(btn_game_b_top)                                                                                        \
    X(btn_time_top)                                                                                          \
    X(im_hero_14_down)                                                                                       \
    X(im_hero_14_up)                                                                                         \
    X(im_hero_17_down)                                                                                       \
    X(im_hero_17_up)                                                                                         \
    X(im_hero_24_down)                                                                                       \
    X(im_hero_24_up)                                                                                         \
    X(im_hero_27_down)                                                                                       \
    X(im_hero_27_up)                                                                                         \
    X(im_background_screen_top)                                                                              \
    X(btn_game_menu_background)                                                                              \
    X(btn_game_menu_top)

enum class ImageId : int {
#define BRELKO_IMAGE_ID(name) name,
    BRELKO_IMAGE_IDS(BRELKO_IMAGE_ID)
#undef BRELKO_IMAGE_ID
    // Not an image: the number of images, and "none" where a table has no image.
    Count
};

inline constexpr int kImageCount = static_cast<int>(ImageId::Count);

constexpr int index(ImageId id) {
    return static_cast<int>(id);
}

// The component name of an image, as the skin and the tests call it.
std::string_view imageName(ImageId id);

} // namespace brelko
