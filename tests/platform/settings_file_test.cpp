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

// Setting Best to 16: its line follows the [General] header that opens the file, where nothing QSettings
// stops at can stand before it, and every other line keeps its bytes.
TEST(SettingsFileTest, ASavedValueStandsRightBelowTheHeaderAndNothingElseChanges) {
    const std::vector<ValueCase> cases{
        {"empty file", "", "[General]\nBest=16\n"},
        {"moved up", "[General]\nKey1=2\nBest=3\nKey2=3\n", "[General]\nBest=16\nKey1=2\nKey2=3\n"},
        {"added", "[General]\nKey1=2\n\n[Other]\nBest=5\n",
         "[General]\nBest=16\nKey1=2\n\n[Other]\nBest=5\n"},
        {"CRLF kept", "[General]\r\nBest = 3\r\nKey1=2\r\n", "[General]\r\nBest=16\nKey1=2\r\n"},
        {"[general] in any case, every section of it", "[GENERAL]\nBest=1\n[x]\n[general]\nBest=2\n",
         "[GENERAL]\nBest=16\n[x]\n[general]\n"},
        {"no section yet", "[Other]\nA=1\n", "[General]\nBest=16\n[Other]\nA=1\n"},
        {"a line QSettings stops at, then the value", "[General]\nA=1\nbroken\nBest=3\n",
         "[General]\nBest=16\nA=1\nbroken\n"},
        {"a line QSettings stops at before", "Key1\n[General]\nBest=1\n",
         "[General]\nBest=16\nKey1\n[General]\n"},
        {"header without its line end", "[General]", "[General]\nBest=16\n"},
        {"header with more on its line", "[General]-\nBest=1\n", "[General]-\nBest=16\n"},
        {"names written escaped", "[General]\nB%65st=1\n%U0042est=2\n", "[General]\nBest=16\n"},
        {"a longer name is another", "[General]\nBest10=1\n", "[General]\nBest=16\nBest10=1\n"},
        {"a lone CR ends a line", "[General]\rBest=1\rKey1=2", "[General]\rBest=16\nKey1=2"},
        {"a backslash carries the header on", "[General]K\\\n[K]", "[General]K\\\n[K]\nBest=16\n"},
        {"header ending in a backslash", "[General]\\", "[General]\nBest=16\n[General]\\"},
        {"header ending inside quotes", "[General]\"", "[General]\nBest=16\n[General]\""},
        {"a quoted value holds the line", "[General]\nA=\"x\nBest=1\"\n",
         "[General]\nBest=16\nA=\"x\nBest=1\"\n"},
        {"a continued value holds the line", "[General]\nA=x\\\nBest=1\n",
         "[General]\nBest=16\nA=x\\\nBest=1\n"},
        {"a quote in a comment holds nothing", "[General]\nA=x;\"\nBest=1\n", "[General]\nBest=16\nA=x;\"\n"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(withSettingsValue(c.before, "Best", "16"), c.after) << c.name;
    }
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
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page has no password database; it keeps its settings in the browser's storage";
#endif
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
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page's standard error is the browser's console, which the test cannot capture";
#endif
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
