#include "desktop/shell/menu_keys.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

TEST(MenuKeys, TheMenuKeyAndShiftF10OpenTheMenuAndNoOtherF10Does) {
    EXPECT_EQ(menuKeyFor(Qt::Key_Menu, Qt::NoModifier), MenuKey::Open);
    EXPECT_EQ(menuKeyFor(Qt::Key_F10, Qt::ShiftModifier), MenuKey::Open);
    EXPECT_EQ(menuKeyFor(Qt::Key_F10, Qt::NoModifier), MenuKey::None);
    EXPECT_EQ(menuKeyFor(Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier), MenuKey::None);
    EXPECT_EQ(menuKeyFor(Qt::Key_Menu, Qt::ControlModifier), MenuKey::None);
}

TEST(MenuKeys, ArrowsEnterAndEscMoveInTheMenuOnTheMainKeysAndTheKeypad) {
    struct Case {
        int qtKey;
        MenuKey key;
    };
    for (const Case& c : {Case{Qt::Key_Up, MenuKey::Up}, Case{Qt::Key_Down, MenuKey::Down},
                          Case{Qt::Key_Right, MenuKey::Right}, Case{Qt::Key_Left, MenuKey::Left},
                          Case{Qt::Key_Return, MenuKey::Enter}, Case{Qt::Key_Enter, MenuKey::Enter},
                          Case{Qt::Key_Escape, MenuKey::Escape}}) {
        EXPECT_EQ(menuKeyFor(c.qtKey, Qt::NoModifier), c.key) << c.qtKey;
        EXPECT_EQ(menuKeyFor(c.qtKey, Qt::KeypadModifier), c.key) << c.qtKey;
        EXPECT_EQ(menuKeyFor(c.qtKey, Qt::AltModifier), MenuKey::None) << c.qtKey;
    }
    EXPECT_EQ(menuKeyFor(Qt::Key_A, Qt::NoModifier), MenuKey::None);
}

} // namespace
} // namespace brelko
