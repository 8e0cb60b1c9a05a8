#include "platform/settings_store.h"
#include "settings/stored_settings.h"
#include "tests/support/memory_text_store.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace brelko {
namespace {

struct IntegerCase {
    std::optional<std::string> stored; // nullopt: the value does not exist
    std::int32_t fallback;
    std::int32_t expected;
};

class SettingsIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SettingsIntegerTest, ReadsTheTextOrTakesTheDefault) {
    test::MemoryTextStore text;
    if (GetParam().stored) {
        text.values[setting::SoundMode.key] = *GetParam().stored;
    }
    SettingsStore settings(text);
    EXPECT_EQ(settings.readInteger(setting::SoundMode.key, GetParam().fallback), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsIntegerTest,
                         ::testing::Values(IntegerCase{std::nullopt, -1, -1}, IntegerCase{"", -1, -1},
                                           IntegerCase{"-1", 2, -1}, IntegerCase{"2", -1, 2},
                                           IntegerCase{"$10", 0, 16}, IntegerCase{" 27", 0, 27},
                                           IntegerCase{"word", 4, 4}, IntegerCase{"1.5", 4, 4},
                                           IntegerCase{"2147483648", 4, 4},
                                           // outside the written range, still returned as it stands
                                           IntegerCase{"41", 2, 41}, IntegerCase{"-7", 2, -7}));

struct BoolCase {
    std::optional<std::string> stored;
    bool fallback;
    bool expected;
};

class SettingsBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(SettingsBoolTest, AnIntegerOtherThanZeroOrAWordForTrue) {
    test::MemoryTextStore text;
    if (GetParam().stored) {
        text.values[setting::FullscreenMode.key] = *GetParam().stored;
    }
    SettingsStore settings(text);
    EXPECT_EQ(settings.readBool(setting::FullscreenMode.key, GetParam().fallback), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsBoolTest,
                         ::testing::Values(BoolCase{std::nullopt, true, true},
                                           BoolCase{std::nullopt, false, false}, BoolCase{"", true, true},
                                           BoolCase{"0", true, false}, BoolCase{"1", false, true},
                                           BoolCase{"2", false, true}, BoolCase{"5", false, true},
                                           BoolCase{"-1", false, true}, BoolCase{"$0", true, false},
                                           BoolCase{"word", true, true}, BoolCase{"word", false, false},
                                           // the words of a hand-edited file, in any case
                                           BoolCase{"true", false, true}, BoolCase{"TRUE", false, true},
                                           BoolCase{"yes", false, true}, BoolCase{"Yes", false, true},
                                           BoolCase{"on", false, true}, BoolCase{"oN", false, true},
                                           BoolCase{"false", true, false}, BoolCase{"False", true, false},
                                           BoolCase{"no", true, false}, BoolCase{"NO", true, false},
                                           BoolCase{"off", true, false}, BoolCase{"OFF", true, false},
                                           // near the words is not a word
                                           BoolCase{"tru", false, false}, BoolCase{"falsey", true, true},
                                           BoolCase{" no", true, true}, BoolCase{"o", true, true},
                                           BoolCase{"yes1", false, false}));

TEST(SettingsStoreTest, WritesDecimalTextAndOneOrZero) {
    test::MemoryTextStore text;
    SettingsStore settings(text);
    settings.writeInteger(setting::SoundMode.key, -1);
    settings.writeInteger(setting::KeyBinding[3].key, 27);
    settings.writeInteger(setting::HiScoreA.key, -2147483647 - 1);
    settings.writeBool(setting::FullscreenMode.key, true);
    settings.writeBool(setting::SplashScreen.key, false);
    EXPECT_EQ(text.values, (std::map<std::string, std::string>{{setting::SoundMode.key, "-1"},
                                                               {setting::KeyBinding[3].key, "27"},
                                                               {setting::HiScoreA.key, "-2147483648"},
                                                               {setting::FullscreenMode.key, "1"},
                                                               {setting::SplashScreen.key, "0"}}));
    EXPECT_EQ(settings.readInteger(setting::HiScoreA.key, 0), -2147483647 - 1);
}

TEST(SettingsStoreTest, WriteReplacesTheValueOfThatNameOnly) {
    test::MemoryTextStore text;
    text.values = {{setting::HiScoreA.key, "250"}, {setting::HiScoreB.key, "90"}};
    SettingsStore settings(text);
    settings.writeInteger(setting::HiScoreA.key, 0);
    EXPECT_EQ(text.values, (std::map<std::string, std::string>{{setting::HiScoreA.key, "0"},
                                                               {setting::HiScoreB.key, "90"}}));
}

TEST(SettingsStoreTest, FailedWriteIsNotACrashAndLeavesTheStoredValue) {
    test::MemoryTextStore text;
    text.values[setting::HiScoreB.key] = "12";
    text.failWrites = true;
    SettingsStore settings(text);
    settings.writeInteger(setting::HiScoreB.key, 40);
    settings.writeBool(setting::FullscreenMode.key, false);
    EXPECT_EQ(text.writes, 2);
    EXPECT_EQ(settings.readInteger(setting::HiScoreB.key, 0), 12);
    EXPECT_TRUE(settings.readBool(setting::FullscreenMode.key, true));
}

} // namespace
} // namespace brelko
