#include "host/lcd_look.h"
#include "host/manual_clock.h"
#include "tests/support/fake_picture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::FakePicture;

std::string text(const Rect& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.width) +
           "x" + std::to_string(rect.height);
}

std::string tag(const Picture& picture) {
    return dynamic_cast<const FakePicture&>(picture).tag;
}

// Writes down every drawing call as a line; opacities in percent.
class RecordingDrawing : public LcdDrawing {
public:
    void fill(const Rect& area, std::uint32_t) override { calls.push_back("fill " + text(area)); }
    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override {
        calls.push_back("draw " + tag(picture) + " " + text(target) + " in " + text(clip));
    }
    void keyOut(const Rect& area, std::uint32_t) override { calls.push_back("key " + text(area)); }
    void drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        calls.push_back("faded " + tag(picture) + " " +
                        std::to_string(static_cast<int>(opacity * 100 + 0.5)) + "% " + text(target) + " in " +
                        text(clip));
    }
    void drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) override {
        calls.push_back("shadow " + tag(picture) + " " +
                        std::to_string(static_cast<int>(opacity * 100 + 0.5)) + "% " + text(target) + " in " +
                        text(clip));
    }

    std::vector<std::string> calls;
};

// A 40 x 30 face: the background, a lit and an unlit indicator, digit position 1 showing the glyph 1
// (the glyphs themselves hidden), and a lit button picture that is no segment; in stacking order the
// indicators lie below the digit positions.
class LcdLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        show(ImageId::im_background, {0, 0, 40, 30}, "background");
        show(ImageId::btn_time_down, {30, 20, 5, 5}, "time down");
        show(ImageId::im_panel_game_a, {10, 10, 5, 5}, "game a");
        show(ImageId::im_panel_game_b, {20, 10, 5, 5}, "game b");
        face.setVisible(ImageId::im_panel_game_b, false);
        for (const auto& [glyph, name] :
             {std::pair{ImageId::im_panel_number_1, "1"}, std::pair{ImageId::im_panel_number_4, "4"},
              std::pair{ImageId::im_panel_number_8, "8"}}) {
            face.setPicture(glyph, FakePicture::make(4, 6, name));
            face.setRect(glyph, {0, 0, 4, 6});
        }
        face.setRect(ImageId::im_panel_digit_pos_1, {2, 2, 4, 6});
        face.setVisible(ImageId::im_panel_digit_pos_1, true);
        face.copyPicture(ImageId::im_panel_digit_pos_1, ImageId::im_panel_number_1);
        face.onChange = [this](ImageId id, const Rect&) { look.faceChanged(id); };
        look.onStep = [this](ImageId, const Rect& rect) { steps.push_back(text(rect)); };
    }

    void show(ImageId id, const Rect& rect, const std::string& name) {
        face.setPicture(id, FakePicture::make(rect.width, rect.height, name));
        face.setRect(id, rect);
        face.setVisible(id, true);
    }

    std::vector<std::string> composed(const Rect& area = {0, 0, 40, 30}) {
        RecordingDrawing drawing;
        composeArea(face, {0xFFFFFF, 0xFF00FF, true}, area, drawing, {}, look);
        return drawing.calls;
    }

    std::vector<std::string> composedPlain(const Rect& area = {0, 0, 40, 30}) {
        RecordingDrawing drawing;
        composeArea(face, {0xFFFFFF, 0xFF00FF, true}, area, drawing);
        return drawing.calls;
    }

    Face face;
    ManualClock clock;
    LcdLook look{face, clock};
    std::vector<std::string> steps;
};

TEST_F(LcdLookTest, EverythingOffDrawsExactlyAsThePlainComposer) {
    EXPECT_FALSE(look.drawsFace());
    for (const Rect& area : {Rect{0, 0, 40, 30}, Rect{9, 9, 3, 3}, Rect{21, 11, 2, 2}}) {
        EXPECT_EQ(composed(area), composedPlain(area)) << text(area);
    }
    // A response left on for nothing changes no drawing either once it is settled.
    look.setOptions({UnlitSegments::None, false, true});
    EXPECT_EQ(composed(), composedPlain());
}

TEST_F(LcdLookTest, UnlitSegmentsShowAtTheirStrengthUnderEverySegmentNotFullyLit) {
    for (const auto& [unlit, percent] :
         {std::pair{UnlitSegments::Faint, "8%"}, std::pair{UnlitSegments::Visible, "20%"}}) {
        look.setOptions({unlit, false, false});
        const std::string p = percent;
        EXPECT_EQ(composed(), (std::vector<std::string>{
                                  "fill 0,0 40x30",
                                  "draw background 0,0 40x30 in 0,0 40x30",
                                  "draw time down 30,20 5x5 in 30,20 5x5",
                                  "draw game a 10,10 5x5 in 10,10 5x5",
                                  "faded game b " + p + " 20,10 5x5 in 20,10 5x5",
                                  "faded 8 " + p + " 2,2 4x6 in 2,2 4x6",
                                  "draw 1 2,2 4x6 in 2,2 4x6",
                                  "key 0,0 40x30",
                              }))
            << p;
    }
    EXPECT_DOUBLE_EQ(unlitOpacity(UnlitSegments::None), 0);
    // A digit position showing 8 is lit in full: no faint 8 under it.
    look.setOptions({UnlitSegments::Faint, false, false});
    face.copyPicture(ImageId::im_panel_digit_pos_1, ImageId::im_panel_number_8);
    EXPECT_EQ(composed({2, 2, 4, 6}),
              (std::vector<std::string>{"fill 2,2 4x6", "draw background 0,0 40x30 in 2,2 4x6",
                                        "draw 8 2,2 4x6 in 2,2 4x6", "key 2,2 4x6"}));
}

TEST_F(LcdLookTest, LitSegmentsCastTheirShadowsBelowEverySegmentAndReachBeyondTheirRectangle) {
    look.setOptions({UnlitSegments::None, true, false});
    EXPECT_EQ(composed(), (std::vector<std::string>{
                              "fill 0,0 40x30",
                              "draw background 0,0 40x30 in 0,0 40x30",
                              "draw time down 30,20 5x5 in 30,20 5x5",
                              "shadow game a 100% 10,10 5x5 in 10,10 7x7",
                              "shadow 1 100% 2,2 4x6 in 2,2 6x8",
                              "draw game a 10,10 5x5 in 10,10 5x5",
                              "draw 1 2,2 4x6 in 2,2 4x6",
                              "key 0,0 40x30",
                          }));
    // The shadow's own pixels, outside the segment, are drawn for an area holding only them.
    EXPECT_EQ(composed({16, 16, 2, 2}),
              (std::vector<std::string>{"fill 16,16 2x2", "draw background 0,0 40x30 in 16,16 2x2",
                                        "shadow game a 100% 10,10 5x5 in 16,16 1x1", "key 16,16 2x2"}));
    EXPECT_EQ(look.reach(ImageId::im_panel_game_a, {10, 10, 5, 5}), (Rect{10, 10, 7, 7}));
    EXPECT_EQ(look.reach(ImageId::btn_time_down, {30, 20, 5, 5}), (Rect{30, 20, 5, 5}));
    look.setOptions({});
    EXPECT_EQ(look.reach(ImageId::im_panel_game_a, {10, 10, 5, 5}), (Rect{10, 10, 5, 5}));
}

TEST_F(LcdLookTest, ASegmentFadesOnAndOffOverFortyMillisecondsAndTheTimerStopsAtItsEnd) {
    look.setOptions({UnlitSegments::None, false, true});
    const std::vector<std::string> unlit = composed({20, 10, 5, 5});
    face.setVisible(ImageId::im_panel_game_b, true);
    EXPECT_TRUE(look.fading());
    EXPECT_EQ(composed({20, 10, 5, 5}), unlit);
    const std::vector<std::string> instant = composedPlain({20, 10, 5, 5});
    for (const char* expected : {"25%", "50%", "75%"}) {
        clock.advance(LcdLook::kStepMs);
        EXPECT_EQ(composed({20, 10, 5, 5})[2],
                  std::string("faded game b ") + expected + " 20,10 5x5 in 20,10 5x5");
    }
    clock.advance(LcdLook::kStepMs);
    EXPECT_EQ(clock.now(), LcdLook::kFadeMs);
    EXPECT_EQ(composed({20, 10, 5, 5}), instant);
    EXPECT_FALSE(look.fading());
    EXPECT_EQ(steps, std::vector<std::string>(4, "20,10 5x5"));

    // Nothing steps while nothing fades.
    clock.advance(1000);
    EXPECT_EQ(steps.size(), 4u);

    // Put out, it fades the other way and ends as the unlit face.
    face.setVisible(ImageId::im_panel_game_b, false);
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_EQ(composed({20, 10, 5, 5})[2], "faded game b 50% 20,10 5x5 in 20,10 5x5");
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_EQ(composed({20, 10, 5, 5}), unlit);
    EXPECT_FALSE(look.fading());
}

TEST_F(LcdLookTest, ADigitFadesFromItsOldGlyphToItsNewOne) {
    look.setOptions({UnlitSegments::None, false, true});
    face.copyPicture(ImageId::im_panel_digit_pos_1, ImageId::im_panel_number_4);
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_EQ(composed({2, 2, 4, 6}),
              (std::vector<std::string>{"fill 2,2 4x6", "draw background 0,0 40x30 in 2,2 4x6",
                                        "faded 1 50% 2,2 4x6 in 2,2 4x6", "faded 4 50% 2,2 4x6 in 2,2 4x6",
                                        "key 2,2 4x6"}));
    // Back to 1 half way: the 1 rises again from where it was, the 4 goes.
    face.copyPicture(ImageId::im_panel_digit_pos_1, ImageId::im_panel_number_1);
    clock.advance(LcdLook::kFadeMs / 2);
    EXPECT_EQ(composed({2, 2, 4, 6}), composedPlain({2, 2, 4, 6}));
    EXPECT_FALSE(look.fading());
}

TEST_F(LcdLookTest, AChangeThatLeavesTheLitPictureAloneStartsNoFade) {
    look.setOptions({UnlitSegments::None, false, true});
    face.setVisible(ImageId::im_panel_game_a, true);
    face.setRect(ImageId::im_panel_game_a, {10, 10, 5, 5});
    face.setVisible(ImageId::btn_time_down, false);
    EXPECT_FALSE(look.fading());
    clock.advance(100);
    EXPECT_TRUE(steps.empty());
}

TEST_F(LcdLookTest, TurningTheResponseOffEndsEveryFadeAtItsEndState) {
    look.setOptions({UnlitSegments::None, false, true});
    face.setVisible(ImageId::im_panel_game_b, true);
    face.setVisible(ImageId::im_panel_game_a, false);
    clock.advance(LcdLook::kStepMs);
    look.setOptions({});
    EXPECT_FALSE(look.fading());
    EXPECT_EQ(composed(), composedPlain());
    clock.advance(100);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(LcdSegmentsTest, TheSegmentsAreTheLcdsImagesAndNoGlyphOrButton) {
    for (const ImageId id : {ImageId::im_panel_game_a, ImageId::im_panel_digit_pos_3,
                             ImageId::im_panel_time_colon, ImageId::im_panel_miss_10, ImageId::im_item_110,
                             ImageId::im_hero_27, ImageId::im_hero_14_down, ImageId::im_hero_27_up}) {
        EXPECT_TRUE(isLcdSegment(id)) << imageName(id);
    }
    for (const ImageId id :
         {ImageId::im_background, ImageId::im_panel_number_0, ImageId::im_panel_number_9,
          ImageId::btn_time_down, ImageId::btn_2_ne_top, ImageId::im_background_screen_top}) {
        EXPECT_FALSE(isLcdSegment(id)) << imageName(id);
    }
}

} // namespace
} // namespace brelko
