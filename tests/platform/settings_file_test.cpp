#include "platform/settings_file.h"
#include "platform/settings_location.h"
#include "platform/settings_text.h"
#include "settings/stored_settings.h"

#include <chrono>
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
using namespace std::string_literals;

struct ValueCase {
    const char* name;
    std::string before;
    std::string after;
};

// Setting Best to 16: its line follows the [General] header that opens the file, or a [General] section
// of that line opens it, and every other line keeps its bytes.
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
        {"a line without '=' stays", "[General]\nA=1\nbroken\nBest=3\n", "[General]\nBest=16\nA=1\nbroken\n"},
        {"a value before any section", "Key1\nBest=0\n[General]\nBest=1\n",
         "[General]\nBest=16\nKey1\n[General]\n"},
        {"header without its line end", "[General]", "[General]\nBest=16\n"},
        {"header with more on its line", "[General]-\nBest=1\n", "[General]-\nBest=16\n"},
        {"names written escaped", "[General]\nB%65st=1\n%U0042est=2\n", "[General]\nBest=16\n"},
        {"a longer name is another", "[General]\nBest10=1\n", "[General]\nBest=16\nBest10=1\n"},
        {"a lone CR ends a line", "[General]\rBest=1\rKey1=2", "[General]\rBest=16\nKey1=2"},
        {"a backslash carries no line on", "[General]K\\\n[K]", "[General]K\\\nBest=16\n[K]"},
        {"header ending inside quotes", "[General]\"", "[General]\"\nBest=16\n"},
        {"a quote holds no line", "[General]\nA=\"x\nBest=1\"\n", "[General]\nBest=16\nA=\"x\n"},
        {"a header cut short by ';' names another section", "[General;\nBest=\n",
         "[General]\nBest=16\n[General;\nBest=\n"},
        {"a vertical tab or form feed before a name is a blank", "\vBest=\n\fBest=2\n",
         "[General]\nBest=16\n"},
        {"a byte-order mark stays first", "\xEF\xBB\xBFKey1=2\n", "\xEF\xBB\xBF[General]\nBest=16\nKey1=2\n"},
        {"a comment is no value", "[General]\n;Best=1\n", "[General]\nBest=16\n;Best=1\n"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(withSettingsValue(c.before, "Best", "16"), c.after) << c.name;
    }
}

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<std::string> value;
};

// Best as the reader takes it from files written by QSettings or by hand.
TEST(SettingsFileTest, ValuesReadAsQSettingsWroteThem) {
    const std::vector<ReadCase> cases{
        {"plain", "[General]\nBest=16\n", "16"},
        {"blanks around", "[General]\n \tBest = 16 \t\n", "16"},
        {"before any section", "Best=3\n[Other]\nBest=4\n", "3"},
        {"missing", "[Other]\nBest=4\n", std::nullopt},
        {"another case is another name", "[General]\nbest=4\n", std::nullopt},
        {"the last of two", "[General]\nBest=1\nBest=2\n[general]\nBest=3\n", "3"},
        {"empty", "[General]\nBest=\n", ""},
        {"quoted, its blanks kept", "[General]\nBest=\" a;b \"\n", " a;b "},
        {"escapes", "[General]\nBest=a\\nb\\t\\\"\\\\\\x41\\101\n", "a\nb\t\"\\AA"},
        {"a comment after the value", "[General]\nBest=5 ;five\n", "5"},
        {"a list is no single text", "[General]\nBest=1,2\n", ""},
        {"a leading @ doubled", "[General]\nBest=@@x\n", "@x"},
        {"a byte array is its bytes", "[General]\nBest=@ByteArray(12)\n", "12"},
        {"a typed value is not decoded", "[General]\nBest=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n", ""},
        {"an unknown type is text", "[General]\nBest=@Thing(1)\n", "@Thing(1)"},
        {"a name escaped", "[General]\nB%65s%U0074=7\n", "7"},
        {"a name in a group", "[General]\nx\\Best=7\n", std::nullopt},
        {"after a byte-order mark", "\xEF\xBB\xBF[General]\nBest=4\n", "4"},
        {"a line without '='", "[General]\nBest\n", std::nullopt},
        {"NUL bytes", "[General]\nBest=1\0002\n"s, "1\0002"s},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(settingsValue(c.text, "Best"), c.value) << c.name;
    }
}

// Lines the reader could take otherwise than the writer means them, among them the two on which a save of
// HiScore1 once vanished: whatever the file holds, the value set is the value read, every other value
// reads as before, and the save stands on a line of its own.
TEST(SettingsFileTest, TheReaderReadsEveryValueTheWriterSets) {
    const std::vector<std::string> files{
        "[General;\nHiScore1=",
        "\vHiScore1=",
        "\fHiScore1=5\nKey1=3\n",
        "[General]\nHiScore1=1\n[Other]\nHiScore1=2\n[General]\nKey1=9\nHiScore1=3\n",
        "[General]\\\nHiScore1=1\nKey1=4\n",
        "[General]\"\nHiScore1=\"1\nKey1=4\"\n",
        "HiScore1=1\\\nKey1=4\n",
        "[\nHiScore1=1\n]\nKey1=2\n",
        "[Other\nHiScore1=1\n",
        "[General]x]\nHiScore1=1;\"\nKey1=2\n",
        "\xEF\xBB\xBF\xEF\xBB\xBFHiScore1=1\n",
        "\xEF\xBB\xBF[Other]\nKey1=2\n",
        "Hi%53core1=1\nHiScore1 =2\n HiScore1=3\n",
        "\0[General]\nHiScore1=1\n\0Key1=2"s,
        "\r\r\n\n\rHiScore1=1\r",
        "=\n[]\n;\n[General]\n",
    };
    const std::vector<std::string> values{"4321",
                                          "",
                                          " 7 ",
                                          "a;b,c=d",
                                          "@x",
                                          "\n[General]\nHiScore1=9",
                                          "\0"
                                          "12\x01"
                                          "f\x7f\\\""s};
    for (const std::string& file : files) {
        for (const std::string& value : values) {
            const std::string text = withSettingsValue(file, setting::HiScoreA.key, value);
            EXPECT_EQ(settingsValue(text, setting::HiScoreA.key), value)
                << "in " << testing::PrintToString(text);
            for (const char* other : {setting::KeyBinding[0].key, setting::HiScoreB.key, "hiscore1"}) {
                EXPECT_EQ(settingsValue(text, other), settingsValue(file, other))
                    << other << " in " << testing::PrintToString(text);
            }
            const std::string written = "HiScore1=" + text.substr(text.find("HiScore1=") + 9);
            EXPECT_EQ(written.substr(0, written.find('\n')).find('\r'), std::string::npos);
        }
    }
}

// What killed writers leave beside the settings file goes once it is a minute old; everything else stays:
// younger leftovers, names someone chose, links, folders, the file and its lock.
TEST(SettingsFileTest, LeftoversOfKilledWritersGoOnceAMinuteOld) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page keeps its settings in the browser's storage, and its file system has no owners";
#endif
    const fs::path folder = fs::temp_directory_path() / ("brelko-litter-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "Brelko50.conf";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const struct {
        const char* name;
        bool aged;
        bool goes;
    } cases[] = {
        {"Brelko50.conf.XZrVXZ", true, true},
        {"Brelko50.conf.a1b2c3", true, true},
        {"Brelko50.conf.lock.rmlock", true, true},
        {"Brelko50.conf.LwhrZZ", false, false},
        {"Brelko50.conf.lock.rmlock2", true, false},
        {"Brelko50.conf.backup", true, false},
        {"Brelko50.conf.Backup", true, false},
        {"Brelko50.conf.BACKUP", true, false},
        {"Brelko50.conf.a1b2c", true, false},
        {"Brelko50.conf.a1b2c3d", true, false},
        {"Brelko50.conf.a1-b2c", true, false},
        {"Other.conf.XZrVXZ", true, false},
        {"Brelko50.conf", true, false},
        {"Brelko50.conf.lock", true, false},
    };
    for (const auto& c : cases) {
        std::ofstream(folder / c.name) << "[General]\nHiScore1=50\n";
        if (c.aged) {
            fs::last_write_time(folder / c.name, old);
        }
    }
    fs::create_directory(folder / "Brelko50.conf.F0lder");
    fs::last_write_time(folder / "Brelko50.conf.F0lder", old);
    fs::create_symlink("Brelko50.conf.backup", folder / "Brelko50.conf.L1nked");
    removeSettingsLitter(file);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(folder / c.name), !c.goes) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(folder / "Brelko50.conf.F0lder"));
    EXPECT_TRUE(fs::is_symlink(folder / "Brelko50.conf.L1nked"));
    fs::remove_all(folder);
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
