#include "game/handheld.h"
#include "game/key_bindings.h"
#include "platform/virtual_key_codes.h"
#include "settings/stored_settings.h"
#include "tests/support/handheld_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace brelko {
namespace {

using test::HandheldFixture;
using Stored = std::map<std::string, std::string>;

constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

constexpr ImageId kDiagonals[] = {ImageId::btn_1_nw_down, ImageId::btn_2_ne_down, ImageId::btn_3_sw_down,
                                  ImageId::btn_4_se_down};

// A handheld whose keys are set up from whatever the store holds.
struct Keys : HandheldFixture {
    explicit Keys(Stored stored = {}) {
        store.values = std::move(stored);
        routines.setUpKeys();
    }

    // The pressed pictures lit now, of the seven buttons.
    std::vector<ImageId> pressed() const {
        std::vector<ImageId> lit;
        for (ImageId id : {ImageId::btn_game_a_down, ImageId::btn_game_b_down, ImageId::btn_time_down,
                           ImageId::btn_1_nw_down, ImageId::btn_2_ne_down, ImageId::btn_3_sw_down,
                           ImageId::btn_4_se_down}) {
            if (this->lit(id)) {
                lit.push_back(id);
            }
        }
        return lit;
    }

    void darkenAll() {
        for (ImageId id : {ImageId::btn_game_a_down, ImageId::btn_game_b_down, ImageId::btn_time_down,
                           ImageId::btn_1_nw_down, ImageId::btn_2_ne_down, ImageId::btn_3_sw_down,
                           ImageId::btn_4_se_down}) {
            face.setVisible(id, false);
        }
    }
};

TEST(keyNames, FortyEntriesInChoiceListOrder) {
    const KeyNameList names = composeKeyNames();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(names[i], std::string("'") + static_cast<char>('0' + i) + "'");
    }
    for (int i = 10; i < 36; ++i) {
        EXPECT_EQ(names[i], std::string("'") + static_cast<char>('A' + i - 10) + "'");
    }
    EXPECT_EQ(names[36], "'alt' key");
    EXPECT_EQ(names[37], "'ctrl' key");
    EXPECT_EQ(names[38], "'shift' key");
    EXPECT_EQ(names[39], "'spacebar'");
}

TEST(assignVirtualKey, TranslatesEveryKindOfIndexAndLeavesOthersUnchanged) {
    struct Case {
        std::int32_t index;
        std::uint16_t key;
    };
    const std::vector<Case> cases = {{0, 48},  {1, 49},  {9, 57},  {10, 65},  {26, 81},  {35, 90}, {36, 18},
                                     {37, 17}, {38, 16}, {39, 32}, {-1, 999}, {40, 999}, {-4, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        KeyBindingTable table{};
        for (int n = 0; n < 7; ++n) {
            table[n] = {c.index, 999};
        }
        assignVirtualKey(table, 4);
        EXPECT_EQ(table[4].virtualKey, c.key);
        EXPECT_EQ(table[3].virtualKey, 999);
        EXPECT_EQ(table[5].virtualKey, 999);
    }
}

TEST(NameIndexOfKey, FindsEveryChoosableKeyAndRefusesTheOthers) {
    for (std::int32_t index = 0; index < 40; ++index) {
        KeyBindingTable table{};
        table[0].nameIndex = index;
        assignVirtualKey(table, 0);
        EXPECT_EQ(nameIndexOfKey(table[0].virtualKey), index);
    }
    // No code at all, Enter, Esc, an arrow, a keypad digit and a function key are not choosable.
    for (const int key : {0, vk::Enter, vk::Escape, vk::Left, vk::Numpad0, vk::Numpad0 + 5, vk::F1, 999}) {
        EXPECT_EQ(nameIndexOfKey(key), -1) << key;
    }
}

TEST(KeySetUp, EmptyStoreGivesTheDefaultKeysAndStoresThem) {
    Keys k;
    const std::map<std::string, std::string> stored = {
        {setting::KeyBinding[0].key, "2"},  {setting::KeyBinding[1].key, "3"},
        {setting::KeyBinding[2].key, "4"},  {setting::KeyBinding[3].key, "27"},
        {setting::KeyBinding[4].key, "26"}, {setting::KeyBinding[5].key, "11"},
        {setting::KeyBinding[6].key, "22"}};
    EXPECT_EQ(k.store.values, stored);
    const std::vector<int> codes = {'1', '2', '3', 'Q', 'P', 'A', 'L'};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(k.state.bindingTable[n].virtualKey, codes[n]) << n;
    }
    EXPECT_EQ(k.state.keyNames[39], "'spacebar'");
}

// A stored key is kept; one that names no key (outside 1..40) or is garbled takes the button's default.
TEST(KeySetUp, StoredKeysAreKeptAndOnesNamingNoKeyTakeTheDefault) {
    Keys k(Stored{{setting::KeyBinding[0].key, "40"},
                  {setting::KeyBinding[1].key, "99"},
                  {setting::KeyBinding[2].key, "garbage"},
                  {setting::KeyBinding[6].key, "39"}});
    EXPECT_EQ(k.state.bindingTable[0].nameIndex, 39);
    EXPECT_EQ(k.state.bindingTable[0].virtualKey, 32);
    EXPECT_EQ(k.state.bindingTable[1].nameIndex, 2);
    EXPECT_EQ(k.state.bindingTable[1].virtualKey, '2');
    EXPECT_EQ(k.state.bindingTable[2].nameIndex, 3);
    EXPECT_EQ(k.state.bindingTable[6].virtualKey, 16);
    EXPECT_EQ(k.store.values[setting::KeyBinding[0].key], "40");
    EXPECT_EQ(k.store.values[setting::KeyBinding[1].key], "3");
    EXPECT_EQ(k.store.values[setting::KeyBinding[2].key], "4");
    EXPECT_EQ(k.store.values[setting::KeyBinding[6].key], "39");
}

TEST(KeyHints, ExactTextsOfTheEightButtons) {
    Keys k(Stored{{setting::KeyBinding[6].key, "39"}});
    const std::map<ImageId, std::string> hints = {
        {ImageId::btn_game_a_top, "click or press '1' to start game A (hold to view highscore)"},
        {ImageId::btn_game_b_top, "click or press '2' to start game B (hold to view highscore)"},
        {ImageId::btn_time_top, "click or press '3' to switch mode"},
        {ImageId::btn_set_top, "button disabled"},
        {ImageId::btn_1_nw_top, "click or press 'Q' or arrow keys"},
        {ImageId::btn_2_ne_top, "click or press 'P' or arrow keys"},
        {ImageId::btn_3_sw_top, "click or press 'A' or arrow keys"},
        {ImageId::btn_4_se_top, "click or press 'shift' key or arrow keys"},
    };
    for (const auto& [id, hint] : hints) {
        EXPECT_EQ(k.face.image(id).hint, hint) << imageName(id);
    }
}

TEST(KeyHints, StoredBindingOutsideTheListNamesTheDefaultKey) {
    for (const char* stored : {"0", "41", "-7", "2147483647"}) {
        SCOPED_TRACE(stored);
        Keys k(Stored{{setting::KeyBinding[2].key, stored}});
        EXPECT_EQ(k.face.image(ImageId::btn_time_top).hint, "click or press '3' to switch mode");
        EXPECT_EQ(k.state.bindingTable[2].virtualKey, '3');
    }
}

TEST(KeyHints, FollowChangedBindings) {
    Keys k;
    k.state.bindingTable[1].nameIndex = 37;
    assignVirtualKey(k.state.bindingTable, 1);
    k.routines.setButtonHints();
    EXPECT_EQ(k.face.image(ImageId::btn_game_b_top).hint,
              "click or press 'ctrl' key to start game B (hold to view highscore)");
}

TEST(KeyDown, EachBoundKeyPressesItsButtonAndItsReleaseReleasesIt) {
    const std::vector<std::pair<int, ImageId>> cases = {
        {'1', ImageId::btn_game_a_down}, {'2', ImageId::btn_game_b_down}, {'3', ImageId::btn_time_down},
        {'Q', ImageId::btn_1_nw_down},   {'P', ImageId::btn_2_ne_down},   {'A', ImageId::btn_3_sw_down},
        {'L', ImageId::btn_4_se_down},
    };
    for (const auto& [key, image] : cases) {
        SCOPED_TRACE(key);
        Keys k;
        k.enterMode(ModeChrono);
        k.handheld.keyDown(key);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{image});
        k.handheld.keyUp(key);
        EXPECT_TRUE(k.pressed().empty());
    }
}

TEST(KeyDown, KeysDriveTheModeMachine) {
    Keys k;
    k.enterMode(ModeAllSegments);
    k.handheld.keyDown('3');
    k.handheld.keyUp('3');
    EXPECT_EQ(k.state.currentMode, ModeTime1);
    k.handheld.keyDown('1');
    EXPECT_EQ(k.state.currentMode, ModeGameAReady);
    EXPECT_TRUE(k.state.gameAHeld);
    k.clock.advance(2000);
    k.handheld.keyUp('1');
    EXPECT_EQ(k.state.currentMode, ModeGameA);
    EXPECT_FALSE(k.state.gameAHeld);
}

TEST(KeyDown, UnboundKeysAndKeyCodeZeroPressNothing) {
    Keys k(Stored{{setting::KeyBinding[0].key, "0"}, {setting::KeyBinding[3].key, "55"}});
    k.enterMode(ModeTime1);
    for (int key : std::initializer_list<int>{0, 'Z', '9', 13, 27, 112, 96}) {
        k.handheld.keyDown(key);
        k.handheld.keyUp(key);
    }
    EXPECT_TRUE(k.pressed().empty());
    EXPECT_EQ(k.state.currentMode, ModeTime1);
    EXPECT_FALSE(k.state.gameAHeld);
}

TEST(KeyDown, ArrowPairsPressTheirDiagonal) {
    struct Case {
        int first;
        int second;
        ImageId diagonal;
    };
    const std::vector<Case> cases = {
        {kLeft, kUp, ImageId::btn_1_nw_down},    {kUp, kLeft, ImageId::btn_1_nw_down},
        {kRight, kUp, ImageId::btn_2_ne_down},   {kUp, kRight, ImageId::btn_2_ne_down},
        {kLeft, kDown, ImageId::btn_3_sw_down},  {kDown, kLeft, ImageId::btn_3_sw_down},
        {kRight, kDown, ImageId::btn_4_se_down}, {kDown, kRight, ImageId::btn_4_se_down}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "+" << c.second);
        Keys k;
        k.handheld.keyDown(c.first);
        EXPECT_TRUE(k.pressed().empty());
        k.handheld.keyDown(c.second);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{c.diagonal});
        // Every auto-repeat of either arrow presses the diagonal again.
        k.darkenAll();
        k.handheld.keyDown(c.first);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{c.diagonal});
    }
}

TEST(KeyDown, OppositeArrowsAloneOrTogetherPressNothing) {
    for (auto [first, second] : {std::pair{kLeft, kRight}, std::pair{kUp, kDown}, std::pair{kLeft, kLeft}}) {
        Keys k;
        k.handheld.keyDown(first);
        k.handheld.keyDown(second);
        EXPECT_TRUE(k.pressed().empty());
    }
}

TEST(KeyDown, RuleOrderDecidesBetweenArrowPairsAndBoundKeys) {
    struct Case {
        std::vector<int> arrows;
        int key;
        ImageId pressed;
    };
    const std::vector<Case> cases = {
        {{kLeft, kUp}, 'P', ImageId::btn_1_nw_down},                // rule 4 before rule 5
        {{kLeft, kUp}, 'L', ImageId::btn_1_nw_down},                // rule 4 before rule 7
        {{kLeft, kUp, kRight, kDown}, 'Z', ImageId::btn_1_nw_down}, // all four: rule 4 wins
        {{kRight, kDown}, 'A', ImageId::btn_3_sw_down},             // SW's own key before the pair of rule 7
        {{kRight, kDown}, 'Q', ImageId::btn_1_nw_down},
        {{kLeft, kUp}, '1', ImageId::btn_game_a_down}, // the game and time keys come first
        {{kLeft, kUp}, '2', ImageId::btn_game_b_down},
        {{kRight, kDown}, '3', ImageId::btn_time_down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Keys k;
        k.enterMode(ModeChrono);
        for (int arrow : c.arrows) {
            k.handheld.keyDown(arrow);
        }
        k.darkenAll();
        k.handheld.keyDown(c.key);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{c.pressed});
    }
}

TEST(KeyUp, ArrowReleaseHidesItsTwoDiagonalsAndReleasesNoButton) {
    const std::vector<std::pair<int, std::vector<ImageId>>> cases = {
        {kLeft, {ImageId::btn_2_ne_down, ImageId::btn_4_se_down}},
        {kUp, {ImageId::btn_3_sw_down, ImageId::btn_4_se_down}},
        {kRight, {ImageId::btn_1_nw_down, ImageId::btn_3_sw_down}},
        {kDown, {ImageId::btn_1_nw_down, ImageId::btn_2_ne_down}},
    };
    for (const auto& [arrow, stillLit] : cases) {
        SCOPED_TRACE(arrow);
        Keys k;
        k.enterMode(ModeTime1);
        k.handheld.keyDown('1');
        for (ImageId id : kDiagonals) {
            k.face.setVisible(id, true);
        }
        k.handheld.keyDown(arrow);
        k.handheld.keyUp(arrow);
        std::vector<ImageId> expected = {ImageId::btn_game_a_down};
        expected.insert(expected.end(), stillLit.begin(), stillLit.end());
        EXPECT_EQ(k.pressed(), expected);
        EXPECT_TRUE(k.state.gameAHeld);
    }
}

TEST(KeyUp, ReleasingOneArrowOfAPairEndsThePair) {
    Keys k;
    k.handheld.keyDown(kLeft);
    k.handheld.keyDown(kUp);
    ASSERT_EQ(k.pressed(), std::vector<ImageId>{ImageId::btn_1_nw_down});
    k.handheld.keyUp(kLeft);
    EXPECT_FALSE(k.state.leftArrowHeld);
    EXPECT_TRUE(k.state.upArrowHeld);
    EXPECT_TRUE(k.pressed().empty());
    k.handheld.keyDown(kUp);
    EXPECT_TRUE(k.pressed().empty());
}

TEST(KeyUp, ArrowFlagsFollowTheirOwnKeysOnly) {
    Keys k;
    k.handheld.keyDown(kLeft);
    k.handheld.keyDown(kDown);
    k.enterMode(ModeTime1);
    k.handheld.keyUp('Q');
    EXPECT_TRUE(k.state.leftArrowHeld);
    EXPECT_TRUE(k.state.downArrowHeld);
    EXPECT_FALSE(k.state.upArrowHeld);
    EXPECT_FALSE(k.state.rightArrowHeld);
    k.handheld.keyUp(kDown);
    EXPECT_FALSE(k.state.downArrowHeld);
}

// Arrows drive the hero in a game: a pair held moves it, and it moves again only after the pose ends.
TEST(KeyDown, ArrowPairMovesTheHeroInAGame) {
    Keys k;
    k.enterMode(ModeGameAReady);
    k.enterMode(ModeGameA);
    k.state.tickTimer->setEnabled(false);
    k.handheld.keyDown(kRight);
    k.handheld.keyDown(kDown);
    EXPECT_EQ(k.state.heroColumn, 7);
    EXPECT_EQ(k.state.heroRow, 2);
    EXPECT_FALSE(k.state.heroReady);
    k.clock.advance(70);
    EXPECT_TRUE(k.state.heroReady);
    k.handheld.keyUp(kDown);
    k.handheld.keyDown(kUp);
    EXPECT_EQ(k.state.heroColumn, 7);
    EXPECT_EQ(k.state.heroRow, 1);
}

TEST(KeyBindingsTwice, EarlierBindingTakesBothPressAndRelease) {
    struct Case {
        std::map<std::string, std::string> stored;
        int key;
        ImageId winner;
    };
    const std::vector<Case> cases = {
        {{{setting::KeyBinding[1].key, "2"}}, '1', ImageId::btn_game_a_down},
        {{{setting::KeyBinding[6].key, "27"}}, 'Q', ImageId::btn_1_nw_down},
        {{{setting::KeyBinding[2].key, "22"}}, 'L', ImageId::btn_time_down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Keys k(c.stored);
        k.enterMode(ModeChrono);
        k.handheld.keyDown(c.key);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{c.winner});
        for (ImageId id : {ImageId::btn_game_a_down, ImageId::btn_game_b_down, ImageId::btn_time_down,
                           ImageId::btn_1_nw_down, ImageId::btn_2_ne_down, ImageId::btn_3_sw_down,
                           ImageId::btn_4_se_down}) {
            k.face.setVisible(id, true);
        }
        k.handheld.keyUp(c.key);
        EXPECT_FALSE(k.lit(c.winner));
        EXPECT_EQ(k.pressed().size(), 6U);
    }
}

TEST(KeyBindingsTwice, SharedKeyLeavesTheLaterButtonWithoutItsOwnKey) {
    Keys k(Stored{{setting::KeyBinding[1].key, "2"}});
    k.enterMode(ModeTime1);
    k.handheld.keyDown('2');
    k.handheld.keyUp('2');
    EXPECT_EQ(k.state.currentMode, ModeTime1);
    k.handheld.keyDown('1');
    EXPECT_EQ(k.state.currentMode, ModeGameAReady);
    EXPECT_FALSE(k.state.gameBHeld);
}

TEST(MouseButtons, EachLogicalButtonReachesItsOwnActions) {
    const std::vector<std::pair<LogicalButton, ImageId>> cases = {
        {LogicalButton::GameA, ImageId::btn_game_a_down}, {LogicalButton::GameB, ImageId::btn_game_b_down},
        {LogicalButton::Time, ImageId::btn_time_down},    {LogicalButton::NW, ImageId::btn_1_nw_down},
        {LogicalButton::NE, ImageId::btn_2_ne_down},      {LogicalButton::SW, ImageId::btn_3_sw_down},
        {LogicalButton::SE, ImageId::btn_4_se_down},
    };
    for (const auto& [button, image] : cases) {
        SCOPED_TRACE(static_cast<int>(button));
        Keys k;
        k.enterMode(ModeDate);
        k.handheld.press(button);
        EXPECT_EQ(k.pressed(), std::vector<ImageId>{image});
        k.handheld.release(button);
        EXPECT_TRUE(k.pressed().empty());
    }
}

} // namespace
} // namespace brelko
