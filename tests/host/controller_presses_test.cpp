#include "host/controller_presses.h"
#include "tests/support/handheld_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace brelko {
namespace {

// A handheld started on a settings file holding the given key bindings, showing the time.
struct PadRig : test::HandheldFixture {
    explicit PadRig(const std::map<std::string, std::string>& stored) {
        store.values = stored;
        handheld.startUp();
        handheld.setMode(ModeTime1);
    }

    ControllerPresses presses{handheld};
};

// The stored name of binding n (0 for Game A).
std::string key(int n) {
    return setting::KeyBinding[n].key;
}

TEST(ControllerPresses, EachButtonPressesItselfWhateverTheKeyBindingsHold) {
    const std::map<std::string, std::map<std::string, std::string>> files = {
        {"two buttons sharing one key", {{key(0), "2"}, {key(1), "2"}}},
        {"bindings with no key", {{key(0), "0"}, {key(1), ""}, {key(2), "99"}}},
    };
    for (const auto& [name, stored] : files) {
        SCOPED_TRACE(name);
        {
            PadRig rig(stored);
            rig.presses.button(LogicalButton::GameB, true);
            EXPECT_TRUE(rig.state.gameBHeld);
            EXPECT_FALSE(rig.state.gameAHeld);
            EXPECT_TRUE(rig.lit(ImageId::btn_game_b_down));
            EXPECT_FALSE(rig.lit(ImageId::btn_game_a_down));
            rig.presses.button(LogicalButton::GameB, false);
            EXPECT_FALSE(rig.state.gameBHeld);
            EXPECT_FALSE(rig.lit(ImageId::btn_game_b_down));
        }
        {
            PadRig rig(stored);
            rig.presses.button(LogicalButton::GameA, true);
            EXPECT_TRUE(rig.state.gameAHeld);
            EXPECT_FALSE(rig.state.gameBHeld);
            rig.presses.button(LogicalButton::GameA, false);
        }
        {
            PadRig rig(stored);
            rig.presses.button(LogicalButton::Time, true);
            rig.presses.button(LogicalButton::Time, false);
            EXPECT_EQ(rig.state.currentMode, ModeTime2);
        }
    }
}

TEST(ControllerPresses, APressRefusedByTheFrontEndIsNotReleasedButAHeldOneIs) {
    PadRig rig({});
    bool accepting = true;
    rig.presses.acceptsPresses = [&accepting] { return accepting; };
    rig.presses.button(LogicalButton::NW, true);
    EXPECT_TRUE(rig.lit(ImageId::btn_1_nw_down));
    accepting = false;
    rig.presses.button(LogicalButton::Time, true);
    EXPECT_FALSE(rig.state.timeHeld);
    rig.presses.button(LogicalButton::NW, false);
    EXPECT_FALSE(rig.lit(ImageId::btn_1_nw_down));
    accepting = true;
    rig.presses.button(LogicalButton::Time, false);
    EXPECT_EQ(rig.state.currentMode, ModeTime1);
}

} // namespace
} // namespace brelko
