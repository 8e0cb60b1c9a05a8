#include "desktop/shell/screen_choice.h"
#include "desktop/shell/zoom_keys.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

const std::vector<QRect> kScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, -200, 1280, 1024}};

TEST(ScreenChoiceTest, TheScreenHoldingTheLargerPartOfAWindowIsItsScreen) {
    struct Case {
        QRect window;
        int screen;
    };
    const Case cases[] = {
        {{100, 100, 562, 374}, 0},  {{1700, 100, 562, 374}, 1}, // 220 columns on the first, 342 on the second
        {{1639, 100, 562, 374}, 0},                             // 281 on each: the first
        {{-200, 0, 562, 374}, 0},                               // 362 against 200 on the screen to the left
        {{-300, 0, 562, 374}, 2},                               // 262 against 300
        {{5000, 0, 562, 374}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenHoldingMost(kScreens, c.window), c.screen) << c.window.x();
    }
}

TEST(ScreenChoiceTest, AWindowIsCentredOnItsScreenNeverBeforeItsEdges) {
    EXPECT_EQ(centredOn(kScreens[1], {562, 374}), QPoint(1920 + 359, 325));
    EXPECT_EQ(centredOn(kScreens[2], {2000, 2000}), QPoint(-1280, -200));
    EXPECT_EQ(screenAt(kScreens, {1920, 1023}), 1);
    EXPECT_EQ(screenAt(kScreens, {1920, 1024}), -1);
}

// A layout's name tells every screen's size and place apart, and is a plain settings key.
TEST(ScreenChoiceTest, ALayoutIsNamedByEveryScreensSizeAndPlace) {
    EXPECT_EQ(screenLayoutName({kScreens[0]}), "1920x1080_0_0");
    EXPECT_EQ(screenLayoutName(kScreens), "1920x1080_0_0__1280x1024_1920_0__1280x1024_m1280_m200");
    EXPECT_NE(screenLayoutName({{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}),
              screenLayoutName({{0, 0, 1920, 1080}, {0, 1080, 1920, 1080}}));
}

TEST(ZoomKeysTest, CtrlWithPlusMinusOrZeroIsASizeKeyAndNothingElseIs) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        ZoomKey zoom;
    };
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, ZoomKey::Larger},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, ZoomKey::Larger},
        {Qt::Key_Equal, Qt::ControlModifier, ZoomKey::Larger},
        {Qt::Key_Minus, Qt::ControlModifier, ZoomKey::Smaller},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, ZoomKey::Reset},
        {Qt::Key_0, Qt::NoModifier, ZoomKey::None},
        {Qt::Key_Plus, Qt::NoModifier, ZoomKey::None},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, ZoomKey::None},
        {Qt::Key_1, Qt::ControlModifier, ZoomKey::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomKeyFor(c.key, c.modifiers), c.zoom) << c.key;
    }
}

} // namespace
} // namespace brelko
