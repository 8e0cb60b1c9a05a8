#include "platform/settings_store.h"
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
        text.values["SoundMode"] = *GetParam().stored;
    }
    SettingsStore settings(text);
    EXPECT_EQ(settings.readInteger("SoundMode", GetParam().fallback), GetParam().expected);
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
        text.values["FullscreenMode"] = *GetParam().stored;
    }
    SettingsStore settings(text);
    EXPECT_EQ(settings.readBool("FullscreenMode", GetParam().fallback), GetParam().expected);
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
    settings.writeInteger("SoundMode", -1);
    settings.writeInteger("Key4", 27);
    settings.writeInteger("HiScore1", -2147483647 - 1);
    settings.writeBool("FullscreenMode", true);
    settings.writeBool("SplashScreen", false);
    EXPECT_EQ(text.values, (std::map<std::string, std::string>{{"SoundMode", "-1"},
                                                               {"Key4", "27"},
                                                               {"HiScore1", "-2147483648"},
                                                               {"FullscreenMode", "1"},
                                                               {"SplashScreen", "0"}}));
    EXPECT_EQ(settings.readInteger("HiScore1", 0), -2147483647 - 1);
}

TEST(SettingsStoreTest, WriteReplacesTheValueOfThatNameOnly) {
    test::MemoryTextStore text;
    text.values = {{"HiScore1", "250"}, {"HiScore2", "90"}};
    SettingsStore settings(text);
    settings.writeInteger("HiScore1", 0);
    EXPECT_EQ(text.values, (std::map<std::string, std::string>{{"HiScore1", "0"}, {"HiScore2", "90"}}));
}

TEST(SettingsStoreTest, FailedWriteIsNotACrashAndLeavesTheStoredValue) {
    test::MemoryTextStore text;
    text.values["HiScore2"] = "12";
    text.failWrites = true;
    SettingsStore settings(text);
    settings.writeInteger("HiScore2", 40);
    settings.writeBool("FullscreenMode", false);
    EXPECT_EQ(text.writes, 2);
    EXPECT_EQ(settings.readInteger("HiScore2", 0), 12);
    EXPECT_TRUE(settings.readBool("FullscreenMode", true));
}

} // namespace
} // namespace brelko
