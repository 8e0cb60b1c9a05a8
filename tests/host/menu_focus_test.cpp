#include "host/menu_focus.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace brelko {
namespace {

// Rows 1 and 4 are separators, row 5 is greyed.
const std::vector<bool> kRows{true, false, true, true, false, false, true};

TEST(MenuFocus, NoRowHasTheFocusUntilAKeyMovesIt) {
    EXPECT_EQ(MenuFocus(kRows).row(), std::nullopt);
    MenuFocus down(kRows);
    down.down();
    EXPECT_EQ(down.row(), 0);
    MenuFocus up(kRows);
    up.up();
    EXPECT_EQ(up.row(), 6);
}

TEST(MenuFocus, DownAndUpSkipRowsThatTakeNoFocusAndGoRoundAtTheEnds) {
    MenuFocus focus(kRows);
    std::vector<int> downs;
    for (int i = 0; i < 5; ++i) {
        focus.down();
        downs.push_back(*focus.row());
    }
    EXPECT_EQ(downs, (std::vector<int>{0, 2, 3, 6, 0}));
    std::vector<int> ups;
    for (int i = 0; i < 5; ++i) {
        focus.up();
        ups.push_back(*focus.row());
    }
    EXPECT_EQ(ups, (std::vector<int>{6, 3, 2, 0, 6}));
}

TEST(MenuFocus, AMenuWithoutARowThatTakesTheFocusKeepsNone) {
    for (const std::vector<bool>& rows : {std::vector<bool>{}, std::vector<bool>{false, false}}) {
        MenuFocus focus(rows);
        focus.down();
        focus.up();
        EXPECT_EQ(focus.row(), std::nullopt);
    }
}

TEST(MenuFocus, ClearedTheFocusStartsAgainFromTheEnd) {
    MenuFocus focus(kRows);
    focus.down();
    focus.down();
    focus.clear();
    EXPECT_EQ(focus.row(), std::nullopt);
    focus.down();
    EXPECT_EQ(focus.row(), 0);
}

} // namespace
} // namespace brelko
