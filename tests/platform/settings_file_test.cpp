#include "platform/settings_file.h"
#include "platform/settings_location.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

struct ValueCase {
    const char* name;
    std::string before;
    std::string after;
};

// Setting Best to 16: only its line changes; every other line, blank and comment keeps its bytes.
TEST(SettingsFileTest, ASavedValueChangesOnlyItsOwnLine) {
    const std::vector<ValueCase> cases{
        {"empty file", "", "[General]\nBest=16\n"},
        {"replaced in place", "[General]\nKey1=2\nBest=3\nKey2=3\n", "[General]\nKey1=2\nBest=16\nKey2=3\n"},
        {"added at the end of [General]", "[General]\nKey1=2\n\n[Other]\nBest=5\n",
         "[General]\nKey1=2\nBest=16\n\n[Other]\nBest=5\n"},
        {"CRLF kept", "[General]\r\nBest = 3\r\nKey1=2\r\n", "[General]\r\nBest=16\r\nKey1=2\r\n"},
        {"[general] in any case", "[GENERAL]\nBest=1\n", "[GENERAL]\nBest=16\n"},
        {"no section yet", "[Other]\nA=1\n", "[General]\nBest=16\n[Other]\nA=1\n"},
        {"last line without its end", "[General]\nKey1=2", "[General]\nKey1=2\nBest=16\n"},
        {"every line of the name", "[General]\nBest=1\nBest=2\n", "[General]\nBest=16\nBest=16\n"},
        {"a longer name is another", "[General]\nBest10=1\n", "[General]\nBest10=1\nBest=16\n"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(withSettingsValue(c.before, "Best", "16"), c.after) << c.name;
    }
    const std::string held = "[General]\n; a comment\nBest = 16\n";
    EXPECT_EQ(withSettingsValue(held, "Best", "16"), held) << "a value already held keeps its line";
}

class SettingsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(SettingsLocationTest, TheFileFollowsTheXdgRulesAndThePasswordDatabase) {
    const fs::path user = getpwuid(getuid())->pw_dir;
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
    EXPECT_EQ(settingsFilePath(), "/elsewhere/config/Orvantis/Brelko50.conf");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(settingsFilePath(), "/home/someone/.config/Orvantis/Brelko50.conf")
        << "a relative one is ignored";
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(settingsFilePath(), "/home/someone/.config/Orvantis/Brelko50.conf");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(settingsFilePath(), user / ".config/Orvantis/Brelko50.conf")
        << "the home of the password database";
    setenv("HOME", "", 1);
    EXPECT_EQ(settingsFilePath(), user / ".config/Orvantis/Brelko50.conf");
}

TEST_F(SettingsLocationTest, AConfigurationHomeThatIsAFileIsReportedOnce) {
    const fs::path file = fs::temp_directory_path() / ("brelko-xdg-file-" + std::to_string(getpid()));
    std::ofstream(file) << "not a folder";
    setenv("XDG_CONFIG_HOME", file.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(settingsFilePath(), file / "Orvantis/Brelko50.conf");
    settingsFilePath();
    const std::string said = testing::internal::GetCapturedStderr();
    fs::remove(file);
    EXPECT_EQ(said,
              "brelko: XDG_CONFIG_HOME " + file.string() + " is not a folder: the settings are not stored\n");
}

} // namespace
} // namespace brelko
