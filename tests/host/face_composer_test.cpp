#include "host/face_composer.h"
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

// Writes down every drawing call as a line: what, where, with which picture or colour.
class RecordingDrawing : public FaceDrawing {
public:
    void fill(const Rect& area, std::uint32_t colour) override {
        calls.push_back("fill " + text(area) + " " + std::to_string(colour));
    }
    void drawPicture(const Picture& picture, const Rect& target, const Rect& clip) override {
        calls.push_back("draw " + dynamic_cast<const FakePicture&>(picture).tag + " " + text(target) +
                        " in " + text(clip));
    }
    void keyOut(const Rect& area, std::uint32_t colour) override {
        calls.push_back("key " + text(area) + " " + std::to_string(colour));
    }

    std::vector<std::string> calls;
};

class FaceComposerTest : public ::testing::Test {
protected:
    void show(ImageId id, const Rect& rect, int width, int height, const std::string& tag) {
        face.setPicture(id, FakePicture::make(width, height, tag));
        face.setRect(id, rect);
        face.setVisible(id, true);
    }

    std::vector<std::string> compose() {
        drawing.calls.clear();
        composer.compose(drawing);
        return drawing.calls;
    }

    Face face;
    FaceComposer composer{face};
    RecordingDrawing drawing;
};

TEST_F(FaceComposerTest, AnAreaIsFilledThenTheVisibleImagesInStackingOrderClippedThenKeyed) {
    show(ImageId::im_background, {0, 0, 40, 30}, 40, 30, "background");
    show(ImageId::im_panel_game_a, {10, 10, 5, 5}, 5, 5, "game a");
    show(ImageId::im_panel_bell, {30, 0, 5, 5}, 5, 5, "bell");    // outside the area
    show(ImageId::im_panel_alarm, {12, 12, 5, 5}, 5, 5, "alarm"); // hidden below
    face.setVisible(ImageId::im_panel_alarm, false);
    composeArea(face, {0x102030, 0xFF00FF, true}, {8, 8, 10, 10}, drawing);
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{
                                 "fill 8,8 10x10 1056816",
                                 "draw background 0,0 40x30 in 8,8 10x10",
                                 "draw game a 10,10 5x5 in 10,10 5x5",
                                 "key 8,8 10x10 16711935",
                             }));
}

TEST_F(FaceComposerTest, WithoutAKeyNothingIsKeyedOutAndAnImageLeftOutIsNotDrawn) {
    show(ImageId::im_background, {0, 0, 40, 30}, 40, 30, "background");
    show(ImageId::btn_game_menu_top, {0, 0, 36, 32}, 36, 32, "menu");
    composeArea(face, {0x000080, 0xFF00FF, false}, {0, 0, 40, 30}, drawing,
                [](ImageId id) { return id == ImageId::btn_game_menu_top; });
    EXPECT_EQ(drawing.calls,
              (std::vector<std::string>{"fill 0,0 40x30 128", "draw background 0,0 40x30 in 0,0 40x30"}));
}

TEST(PictureTarget, APictureLiesAtItsCornerCentredOrStretched) {
    struct Case {
        bool stretch;
        bool center;
        Rect target;
    };
    Image image;
    image.picture = FakePicture::make(10, 4, "picture");
    image.rect = {4, 6, 21, 11};
    for (const Case& c : {Case{false, false, {4, 6, 10, 4}}, Case{false, true, {9, 9, 10, 4}},
                          Case{true, false, {4, 6, 21, 11}}, Case{true, true, {4, 6, 21, 11}}}) {
        image.stretch = c.stretch;
        image.center = c.center;
        EXPECT_EQ(pictureTarget(image), c.target) << c.stretch << c.center;
    }
}

TEST_F(FaceComposerTest, ChangedAreasAreGatheredWithinTheCanvasEachOnce) {
    composer.setSize(100, 50);
    EXPECT_EQ(compose().size(), 1U); // the whole canvas, filled once
    struct Case {
        std::vector<Rect> changes;
        std::vector<Rect> gathered;
    };
    const std::vector<Case> cases = {
        {{{10, 10, 5, 5}, {12, 12, 2, 2}}, {{10, 10, 5, 5}}}, // inside one gathered: nothing more
        {{{12, 12, 2, 2}, {10, 10, 5, 5}}, {{10, 10, 5, 5}}}, // holding one: it replaces it
        {{{10, 10, 5, 5}, {40, 10, 5, 5}}, {{10, 10, 5, 5}, {40, 10, 5, 5}}},
        {{{90, 40, 20, 20}}, {{90, 40, 10, 10}}},                  // clipped to the canvas
        {{{200, 10, 5, 5}, {-10, -10, 5, 5}, {10, 10, 0, 5}}, {}}, // outside, or empty
    };
    for (const Case& c : cases) {
        for (const Rect& change : c.changes) {
            composer.changed(change);
        }
        EXPECT_EQ(composer.changedAreas(), c.gathered);
        EXPECT_EQ(compose().size(), c.gathered.size());
        EXPECT_TRUE(composer.changedAreas().empty());
    }
}

TEST_F(FaceComposerTest, OnlyTheFirstChangeAsksToComposeAndNewColoursChangeEverything) {
    composer.setSize(100, 50);
    compose();
    EXPECT_TRUE(composer.changed({1, 1, 2, 2}));
    EXPECT_FALSE(composer.changed({5, 5, 2, 2}));
    compose();
    composer.setColours({0x0000FF, 0x00FF00, true});
    EXPECT_EQ(compose(), (std::vector<std::string>{"fill 0,0 100x50 255", "key 0,0 100x50 65280"}));
    composer.setSize(30, 20);
    EXPECT_EQ(compose(), (std::vector<std::string>{"fill 0,0 30x20 255", "key 0,0 30x20 65280"}));
}

TEST_F(FaceComposerTest, AFaceChangeIsDrawnFromTheFaceAsItIsAtTheCompose) {
    composer.setSize(40, 30);
    compose();
    face.onChange = [this](ImageId, const Rect& rect) { composer.changed(rect); };
    show(ImageId::im_panel_game_a, {10, 10, 5, 5}, 5, 5, "game a");
    face.setVisible(ImageId::im_panel_game_a, false);
    EXPECT_EQ(compose(), (std::vector<std::string>{"fill 10,10 5x5 16777215"}));
}

} // namespace
} // namespace brelko
