#include "platform/ini_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace brelko {
namespace {

constexpr char kProfile[] = "; a comment line before any section\n"
                            "orphan=outside any section\n"
                            "[Common]\n"
                            "SkinDir=Graphics\\Skin\\\n"
                            "GameWidth = 562 \n"
                            "gameheight=374\n"
                            "GAMEWIDTH=999\n"
                            "  ; an indented comment\n"
                            ";GameDepth=5\n"
                            "Quoted=\"  spaced  \"\n"
                            "Single='one'\n"
                            "Mismatched=\"open'\n"
                            "LoneQuote=\"\n"
                            "Empty=\n"
                            "Equals=a=b\n"
                            "Inline=7 ; not a comment\n"
                            "no equals sign here\n"
                            "Hex=$00ff00ff\n"
                            "\t[ Fullscreen ]\t\n"
                            "\tGameOffsetX\t=\tCenter\t\n"
                            "[common]\n"
                            "SkinDir=second section of the same name\n"
                            "Later=only in the second section\n";

struct StringCase {
    std::string section;
    std::string key;
    std::string expected;
};

class IniStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(IniStringTest, ReadsTheFirstValueUnderEveryRule) {
    const IniFile ini = IniFile::parse(kProfile);
    const StringCase& c = GetParam();
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected) << c.section << "/" << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniStringTest,
    ::testing::Values(StringCase{"Common", "SkinDir", "Graphics\\Skin\\"},
                      StringCase{"COMMON", "skindir", "Graphics\\Skin\\"},
                      StringCase{"Common", "GameWidth", "562"},      // trimmed; the first duplicate wins
                      StringCase{"Common", "GameHeight", "374"},     // key case ignored
                      StringCase{"Common", "Quoted", "  spaced  "},  // quotes removed, inner blanks kept
                      StringCase{"Common", "Single", "one"},         // single quotes too
                      StringCase{"Common", "Mismatched", "\"open'"}, // quotes that do not match stay
                      StringCase{"Common", "LoneQuote", "\""},       // one quote is not a pair
                      StringCase{"Common", "Empty", ""},             // present but empty: no default
                      StringCase{"Common", "Equals", "a=b"},         // split at the first '='
                      StringCase{"Common", "Inline", "7 ; not a comment"},
                      StringCase{"Common", ";GameDepth", "<default>"}, // comment lines hold no keys
                      StringCase{"Common", "GameDepth", "<default>"},
                      StringCase{"Common", "no equals sign here", "<default>"},
                      StringCase{"Common", "Later", "<default>"}, // a repeated section is not read
                      StringCase{"Common", "orphan", "<default>"}, StringCase{"", "orphan", "<default>"},
                      StringCase{"Fullscreen", "GameOffsetX", "Center"}, // tabs trimmed around names
                      StringCase{"Fullscreen", "SkinDir", "<default>"},
                      StringCase{"Missing", "SkinDir", "<default>"}));

TEST(IniFileTest, IntegersUseTheSettingsParserAndTheCallersDefault) {
    const IniFile ini = IniFile::parse(kProfile);
    EXPECT_EQ(ini.readInteger("common", "GameWidth", 1), 562);
    EXPECT_EQ(ini.readInteger("Common", "Hex", 1), 0xff00ff);
    EXPECT_EQ(ini.readInteger("Common", "Empty", 11), 11);
    EXPECT_EQ(ini.readInteger("Common", "Inline", 12), 12);
    EXPECT_EQ(ini.readInteger("Fullscreen", "GameOffsetX", 13), 13);
    EXPECT_EQ(ini.readInteger("Missing", "GameWidth", 14), 14);
}

TEST(IniFileTest, LineEndingsAndByteOrderMarkDoNotChangeTheValues) {
    for (const std::string& text :
         {std::string("[A]\r\nKey=1\r\nName=two\r\n"), std::string("[A]\nKey=1\nName=two"),
          std::string("\xEF\xBB\xBF[A]\r\nKey=1\r\nName=two"),
          std::string("\xEF\xBB\xBF[a]\nkey=1\nname=two\n")}) {
        const IniFile ini = IniFile::parse(text);
        EXPECT_EQ(ini.readInteger("A", "Key", 0), 1) << text;
        EXPECT_EQ(ini.readString("A", "Name", ""), "two") << text;
    }
}

struct FolderCase {
    std::string text; // the profile's [Common] body, or empty for no key
    std::string expected;
};

class IniFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(IniFolderTest, MapsBackslashesAndEndsWithASeparator) {
    const IniFile ini = IniFile::parse("[Common]\n" + GetParam().text);
    EXPECT_EQ(ini.readFolder("Common", "SkinDir", "Graphics\\Skin\\"), GetParam().expected)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, IniFolderTest,
                         ::testing::Values(FolderCase{"", "Graphics/Skin/"},
                                           FolderCase{"SkinDir=Graphics\\Skin", "Graphics/Skin/"},
                                           FolderCase{"SkinDir=Graphics\\Skin\\", "Graphics/Skin/"},
                                           FolderCase{"SkinDir=Graphics/Other/", "Graphics/Other/"},
                                           FolderCase{"SkinDir=Graphics/Other", "Graphics/Other/"},
                                           FolderCase{"SkinDir=/opt/skin", "/opt/skin/"},
                                           FolderCase{"SkinDir=\"My Skin\"", "My Skin/"},
                                           FolderCase{"SkinDir=", ""}));

class IniLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("brelko-ini-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& content) const {
        const std::string path = (folder / "Config.ini").string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(IniLoadTest, ReadsAFileFromDisk) {
    const IniFile ini =
        IniFile::load(write("\xEF\xBB\xBF[Manual]\r\nManualDir=Graphics\\Manual\r\nManualWidth=415\r\n"));
    EXPECT_EQ(ini.readFolder("manual", "manualdir", ""), "Graphics/Manual/");
    EXPECT_EQ(ini.readInteger("Manual", "ManualWidth", 0), 415);
}

TEST_F(IniLoadTest, MissingFileOrAFolderReadsAsAnEmptyProfile) {
    for (const std::filesystem::path& path : {folder / "absent.ini", folder}) {
        const IniFile ini = IniFile::load(path.string());
        EXPECT_EQ(ini.readString("Common", "SkinDir", "fallback"), "fallback") << path;
        EXPECT_EQ(ini.readInteger("Common", "GameWidth", 562), 562) << path;
    }
}

TEST_F(IniLoadTest, BinaryFileIsReadWithoutHarm) {
    std::mt19937 bytes(7);
    std::string noise(256 * 1024, '\0');
    for (char& c : noise) {
        c = static_cast<char>(bytes());
    }
    const IniFile ini = IniFile::load(write(noise + "\n[Common]\nGameWidth=5\n" + std::string(100, '\0')));
    EXPECT_EQ(ini.readInteger("Common", "GameWidth", 0), 5);
}

TEST_F(IniLoadTest, HugeFileIsReadOnlyUpToItsLimit) {
    // A section near the start is read; one past sixteen megabytes is not.
    const std::string filler = "; " + std::string(1022, 'x') + "\n";
    std::string content = "[Common]\nGameWidth=5\n";
    content.reserve(17 * 1024 * 1024 + 64);
    while (content.size() < 17 * 1024 * 1024) {
        content += filler;
    }
    content += "[Late]\nKey=1\n";
    const IniFile ini = IniFile::load(write(content));
    EXPECT_EQ(ini.readInteger("Common", "GameWidth", 0), 5);
    EXPECT_EQ(ini.readInteger("Late", "Key", 0), 0);
}

// UTF-16 of plain text, with its byte order mark.
std::string utf16(const std::string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        const char units[2] = {c, '\0'};
        bytes += littleEndian ? std::string(units, 2) : std::string{units[1], units[0]};
    }
    return bytes;
}

std::string withLineEnds(std::string text, const std::string& end) {
    std::string result;
    for (const char c : text) {
        result += c == '\n' ? end : std::string(1, c);
    }
    return result;
}

// The same profile as editors save it reads the same in every form.
TEST(IniFileTest, EveryEncodingAndLineEndReadsAsThePlainText) {
    const std::string plain =
        "[Common]\nSkinDir=Caf\xC3\xA9\\Skin\nGameWidth=600\n[Image1]\nFilename=a.png\n";
    struct Form {
        const char* name;
        std::string bytes;
    };
    std::string withNuls;
    for (const char c : plain) {
        withNuls += c;
        if (c == '=') {
            withNuls.append(3, '\0');
        }
    }
    const std::string utf16Text =
        "[Common]\nSkinDir=Caf\xE9\\Skin\nGameWidth=600\n[Image1]\nFilename=a.png\n";
    const std::vector<Form> forms{
        {"UTF-8", plain},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + plain},
        {"CRLF", withLineEnds(plain, "\r\n")},
        {"CR only", withLineEnds(plain, "\r")},
        {"NUL bytes", withNuls},
        {"UTF-16 little-endian, CRLF", utf16(withLineEnds(utf16Text, "\r\n"), true)},
        {"UTF-16 big-endian", utf16(utf16Text, false)},
    };
    for (const Form& form : forms) {
        const IniFile ini = IniFile::parse(form.bytes);
        EXPECT_EQ(ini.readFolder("Common", "SkinDir", ""), "Caf\xC3\xA9/Skin/") << form.name;
        EXPECT_EQ(ini.readInteger("Common", "GameWidth", 0), 600) << form.name;
        EXPECT_EQ(ini.readString("Image1", "Filename", ""), "a.png") << form.name;
    }
}

TEST(IniFileTest, OneEndlessLineIsNotACrash) {
    std::string line(1 << 20, 'a');
    line.front() = '[';
    const IniFile ini = IniFile::parse(line);
    EXPECT_EQ(ini.readString("a", "b", "d"), "d");
}

} // namespace
} // namespace brelko
