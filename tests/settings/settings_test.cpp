#include "settings/settings.h"
#include "tests/support/memory_text_store.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace brelko {
namespace {

// The names and defaults are the settings file's format: a user's file from an earlier run must keep
// reading the same.
TEST(StoredSettingsTest, EverySettingHasItsNameAndDefault) {
    EXPECT_STREQ(setting::FullscreenMode.key, "FullscreenMode");
    EXPECT_TRUE(setting::FullscreenMode.fallback);
    EXPECT_STREQ(setting::SplashScreen.key, "SplashScreen");
    EXPECT_TRUE(setting::SplashScreen.fallback);
    EXPECT_STREQ(setting::SoundMode.key, "SoundMode");
    EXPECT_EQ(setting::SoundMode.fallback, -1);
    EXPECT_STREQ(setting::HiScoreA.key, "HiScore1");
    EXPECT_EQ(setting::HiScoreA.fallback, 0);
    EXPECT_STREQ(setting::HiScoreB.key, "HiScore2");
    EXPECT_EQ(setting::HiScoreB.fallback, 0);
    const std::vector<std::pair<std::string, int>> bindings = {
        {"Key1", 2}, {"Key2", 3}, {"Key3", 4}, {"Key4", 27}, {"Key5", 26}, {"Key6", 11}, {"Key7", 22}};
    ASSERT_EQ(setting::KeyBinding.size(), bindings.size());
    for (std::size_t n = 0; n < bindings.size(); ++n) {
        EXPECT_EQ(setting::KeyBinding[n].key, bindings[n].first);
        EXPECT_EQ(setting::KeyBinding[n].fallback, bindings[n].second) << bindings[n].first;
    }
}

TEST(SettingsTest, ReadsTheStoredTextOrElseTheDeclaredOrTheGivenDefault) {
    test::MemoryTextStore store;
    Settings settings{store};
    EXPECT_TRUE(settings.read(setting::FullscreenMode));
    EXPECT_EQ(settings.read(setting::SoundMode), -1);
    EXPECT_FALSE(settings.read(setting::SplashScreen, false));
    EXPECT_EQ(settings.read(setting::KeyBinding[3]), 27);

    store.values = {
        {"FullscreenMode", "0"}, {"SoundMode", "2"}, {"SplashScreen", "garbage"}, {"Key4", "$10"}};
    EXPECT_FALSE(settings.read(setting::FullscreenMode));
    EXPECT_EQ(settings.read(setting::SoundMode), 2);
    EXPECT_FALSE(settings.read(setting::SplashScreen, false));
    EXPECT_EQ(settings.read(setting::KeyBinding[3]), 16);
}

// Values typed by hand outside what the setting can hold read as a garbled text does: a key binding
// names one of the 40 keys, a high score is never negative, and nothing past 32 bits is read.
TEST(SettingsTest, StoredValuesOutsideTheSettingsRangeReadAsItsDefault) {
    test::MemoryTextStore store;
    Settings settings{store};
    const struct {
        const Setting<std::int32_t>& setting;
        const char* text;
        std::int32_t value;
    } cases[] = {
        {setting::KeyBinding[0], "0", 2},
        {setting::KeyBinding[0], "-1", 2},
        {setting::KeyBinding[0], "41", 2},
        {setting::KeyBinding[0], "1", 1},
        {setting::KeyBinding[0], "40", 40},
        {setting::KeyBinding[6], "0", 22},
        {setting::HiScoreA, "-7", 0},
        {setting::HiScoreA, "99999999999", 0},
        {setting::HiScoreA, "garbled", 0},
        {setting::HiScoreA, "0", 0},
        {setting::HiScoreB, "2147483647", 2147483647},
        {setting::HiScoreB, "-2147483648", 0},
    };
    for (const auto& c : cases) {
        store.values = {{c.setting.key, c.text}};
        EXPECT_EQ(settings.read(c.setting), c.value) << c.setting.key << "=" << c.text;
    }
    store.values = {{setting::HiScoreA.key, "-7"}};
    EXPECT_EQ(settings.read(setting::HiScoreA, 12), 12) << "the caller's default";
}

// Pausing in the background is on unless the file says off: missing, empty or garbled text reads as on.
TEST(SettingsTest, PausingInTheBackgroundIsOnUnlessSwitchedOff) {
    EXPECT_STREQ(setting::PauseInBackground.key, "PauseInBackground");
    test::MemoryTextStore store;
    Settings settings{store};
    EXPECT_TRUE(settings.read(setting::PauseInBackground));
    const std::vector<std::pair<std::string, bool>> cases = {{"1", true},     {"yes", true}, {"", true},
                                                             {"maybe", true}, {"0", false},  {"off", false},
                                                             {"FALSE", false}};
    for (const auto& [text, on] : cases) {
        store.values = {{"PauseInBackground", text}};
        EXPECT_EQ(settings.read(setting::PauseInBackground), on) << text;
    }
}

TEST(SettingsTest, WritesTextUnderTheSettingsName) {
    test::MemoryTextStore store;
    Settings settings{store};
    settings.write(setting::HiScoreB, 45);
    settings.write(setting::SplashScreen, false);
    settings.write(setting::KeyBinding[6], 39);
    EXPECT_EQ(store.values, (std::map<std::string, std::string>{
                                {"HiScore2", "45"}, {"SplashScreen", "0"}, {"Key7", "39"}}));
}

// The sizes' and the place's names and defaults, as a later run must read them.
TEST(StoredSettingsTest, TheSizesAndThePlaceHaveTheirNamesAndDefaults) {
    EXPECT_STREQ(setting::WindowZoom.key, "Zoom");
    EXPECT_EQ(setting::WindowZoom.fallback, 100);
    EXPECT_STREQ(setting::FullscreenZoom.key, "FullscreenZoom");
    EXPECT_EQ(setting::FullscreenZoom.fallback, 0);
    EXPECT_STREQ(setting::RememberPlace.key, "RememberPlace");
    EXPECT_TRUE(setting::RememberPlace.fallback);
}

// The drawing's choice: smooth by default, and a value that names neither choice reads as smooth.
TEST(StoredSettingsTest, TheScaleFilterIsSmoothUnlessSharpIsStored) {
    EXPECT_STREQ(setting::ScaleFilter.key, "ScaleFilter");
    test::MemoryTextStore store;
    Settings settings{store};
    EXPECT_EQ(settings.read(setting::ScaleFilter), setting::kScaleSmooth);
    for (const auto& [stored, read] :
         {std::pair{"1", setting::kScaleSharp}, std::pair{"0", setting::kScaleSmooth},
          std::pair{"2", setting::kScaleSmooth}, std::pair{"-1", setting::kScaleSmooth}}) {
        store.values["ScaleFilter"] = stored;
        EXPECT_EQ(settings.read(setting::ScaleFilter), read) << stored;
    }
}

// Each member of a family is its own value, under the family's key and its name; a missing or damaged
// one reads as the family's default.
TEST(SettingsTest, AFamilysMembersAreStoredUnderTheKeyAndTheirName) {
    test::MemoryTextStore store;
    Settings settings{store};
    settings.write(setting::PlaceLeft, "1920x1080_0_0", 300);
    settings.write(setting::PlaceLeft, "1280x1024_0_0", -20);
    EXPECT_EQ(store.values.at("PlaceLeft_1920x1080_0_0"), "300");
    EXPECT_EQ(store.values.at("PlaceLeft_1280x1024_0_0"), "-20");
    EXPECT_EQ(settings.read(setting::PlaceLeft, "1920x1080_0_0"), 300);
    EXPECT_EQ(settings.read(setting::PlaceTop, "1920x1080_0_0"), setting::PlaceTop.fallback);
    store.values["PlaceTop_1920x1080_0_0"] = "12px";
    EXPECT_EQ(settings.read(setting::PlaceTop, "1920x1080_0_0"), setting::PlaceTop.fallback);
}

TEST(SettingsTest, AWriteIsAnnouncedToTheListenersOfThatSettingOnlyEvenWhenTheStoreFails) {
    test::MemoryTextStore store;
    store.failWrites = true;
    Settings settings{store};
    std::vector<std::string> heard;
    const auto first = settings.onChange<bool>(
        setting::SplashScreen, [&](bool on) { heard.push_back(on ? "first on" : "first off"); });
    const auto second = settings.onChange<bool>(
        setting::SplashScreen, [&](bool on) { heard.push_back(on ? "second on" : "second off"); });
    const auto score = settings.onChange<std::int32_t>(
        setting::HiScoreA, [&](std::int32_t value) { heard.push_back(std::to_string(value)); });
    settings.write(setting::SplashScreen, false);
    settings.write(setting::FullscreenMode, true);
    settings.write(setting::HiScoreA, 12);
    settings.write(setting::HiScoreB, 13);
    EXPECT_EQ(heard, (std::vector<std::string>{"first off", "second off", "12"}));
}

TEST(SettingsTest, AListenerStopsWithItsSubscriptionAndMovesWithIt) {
    test::MemoryTextStore store;
    Settings settings{store};
    int calls = 0;
    Settings::Subscription kept;
    {
        Settings::Subscription made =
            settings.onChange<bool>(setting::FullscreenMode, [&](bool) { ++calls; });
        kept = std::move(made);
    }
    settings.write(setting::FullscreenMode, false);
    EXPECT_EQ(calls, 1);
    kept = Settings::Subscription();
    settings.write(setting::FullscreenMode, true);
    EXPECT_EQ(calls, 1);
}

TEST(SettingsTest, AListenerMayEndAnotherSubscriptionWhileBeingTold) {
    test::MemoryTextStore store;
    Settings settings{store};
    int laterCalls = 0;
    Settings::Subscription later;
    const auto ender =
        settings.onChange<bool>(setting::SplashScreen, [&](bool) { later = Settings::Subscription(); });
    later = settings.onChange<bool>(setting::SplashScreen, [&](bool) { ++laterCalls; });
    settings.write(setting::SplashScreen, true);
    EXPECT_EQ(laterCalls, 0);
}

} // namespace
} // namespace brelko
