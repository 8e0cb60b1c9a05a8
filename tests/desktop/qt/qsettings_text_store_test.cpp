#include "desktop/qt/qsettings_text_store.h"
#include "platform/settings_store.h"
#include "settings/stored_settings.h"
#include "tests/support/file_identity.h"
#include "tests/support/settings_home.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

// The settings home is in place before anything else runs.
const fs::path kConfigHome = test::settingsHome().toStdString();

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using test::FileIdentity;
using test::identityOf;

class QSettingsTextStoreTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        if (fs::exists(folder)) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(folder);
    }

    static inline const fs::path folder = kConfigHome / "Orvantis";
    static inline const fs::path file = folder / "Brelko50.conf";
};

TEST_F(QSettingsTextStoreTest, OpeningCreatesTheFolderAndTheFileUnderXdgConfigHome) {
    QSettingsTextStore store;
    EXPECT_EQ(store.fileName(), "");
    store.open();
    EXPECT_EQ(fs::path(store.fileName()), file);
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(QSettingsTextStoreTest, EveryWriteIsInTheFileAtOnceAsPlainText) {
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    settings.writeInteger(setting::KeyBinding[3].key, 27);
    EXPECT_NE(fileText(file).find("\nKey4=27\n"), std::string::npos) << fileText(file);
    settings.writeInteger(setting::SoundMode.key, -1);
    settings.writeBool(setting::FullscreenMode.key, true);
    const std::string text = fileText(file);
    for (const char* line : {"\nKey4=27\n", "\nSoundMode=-1\n", "\nFullscreenMode=1\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    EXPECT_EQ(text.find('@'), std::string::npos) << "no type decoration:\n" << text;
}

TEST_F(QSettingsTextStoreTest, ValuesSurviveClosingAndReopening) {
    {
        QSettingsTextStore store;
        store.open();
        EXPECT_TRUE(store.write(setting::HiScoreA.key, "123"));
        EXPECT_TRUE(store.write(setting::KeyBinding[0].key, "2"));
        store.close();
        EXPECT_FALSE(store.read(setting::HiScoreA.key).has_value()) << "a closed store reads nothing";
        EXPECT_FALSE(store.write(setting::HiScoreA.key, "5")) << "a closed store stores nothing";
    }
    QSettingsTextStore again;
    again.open();
    EXPECT_EQ(again.read(setting::HiScoreA.key), "123");
    EXPECT_EQ(again.read(setting::KeyBinding[0].key), "2");
    EXPECT_FALSE(again.read(setting::HiScoreB.key).has_value());
}

TEST_F(QSettingsTextStoreTest, HandEditedValuesReadWithTheSettingsRules) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nFullscreenMode=0\nSplashScreen=word\nSoundMode=-1\nHiScore1=$10\n"
                           "HiScore2=\nKey1=1, 2\nKey2=\"7\"\n";
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    EXPECT_FALSE(settings.readBool(setting::FullscreenMode.key, true));
    EXPECT_TRUE(settings.readBool(setting::SplashScreen.key, true));
    EXPECT_EQ(settings.readInteger(setting::SoundMode.key, 2), -1);
    EXPECT_EQ(settings.readInteger(setting::HiScoreA.key, 0), 16);
    EXPECT_EQ(settings.readInteger(setting::HiScoreB.key, 9), 9);
    EXPECT_EQ(settings.readInteger(setting::KeyBinding[0].key, 2), 2) << "a list is not a text value";
    EXPECT_EQ(settings.readInteger(setting::KeyBinding[1].key, 3), 7);
    EXPECT_EQ(settings.readInteger(setting::KeyBinding[2].key, 4), 4);
}

TEST_F(QSettingsTextStoreTest, HandWrittenBooleanWordsReadAsTheySay) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nSplashScreen=false\nFullscreenMode=Off\n";
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    EXPECT_FALSE(settings.readBool(setting::SplashScreen.key, true));
    EXPECT_FALSE(settings.readBool(setting::FullscreenMode.key, true));
}

TEST_F(QSettingsTextStoreTest, WriteThatCannotReachTheDiskFailsAndIsKeptInMemory) {
    // The file's place taken by a folder defeats every user, the super-user too.
    fs::create_directories(file);
    QSettingsTextStore store;
    store.open();
    EXPECT_FALSE(store.write(setting::HiScoreA.key, "77"));
    EXPECT_EQ(store.read(setting::HiScoreA.key), "77");
    EXPECT_TRUE(fs::is_directory(file));

    // Once the disk can be reached again, the next write also puts the earlier value there.
    fs::remove(file);
    EXPECT_TRUE(store.write(setting::HiScoreB.key, "5"));
    const std::string text = fileText(file);
    EXPECT_NE(text.find("HiScore2=5"), std::string::npos) << text;
    EXPECT_NE(text.find("HiScore1=77"), std::string::npos) << text;
}

// A file of the last run's values, then a disk that takes no byte (the file-size limit of the process
// at 0, as on a full disk): reads keep the last values, writes fail and are kept, and the first write
// after the disk frees up puts every value of the run in the file, beside the ones it already held.
TEST_F(QSettingsTextStoreTest, FullDiskKeepsTheLastValuesAndALaterWriteStoresEverything) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nHiScore1=10\nKey1=5\n";
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool firstWritten = store.write(setting::HiScoreB.key, "7");
    const bool secondWritten = store.write(setting::KeyBinding[3].key, "27");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(firstWritten);
    EXPECT_FALSE(secondWritten);
    EXPECT_EQ(settings.readInteger(setting::HiScoreA.key, 0), 10);
    EXPECT_EQ(settings.readInteger(setting::HiScoreB.key, 0), 7);
    EXPECT_EQ(fileText(file), "[General]\nHiScore1=10\nKey1=5\n");

    EXPECT_TRUE(store.write(setting::KeyBinding[4].key, "26"));
    const std::string text = fileText(file);
    for (const char* line : {"HiScore1=10\n", "Key1=5\n", "HiScore2=7\n", "Key4=27\n", "Key5=26\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

// A settings file that cannot be read, for the super-user too: a link that leads to itself. The run
// takes the defaults, and its first write puts a readable file with the value in its place.
TEST_F(QSettingsTextStoreTest, UnreadableFileGivesTheDefaultsAndTheFirstWriteReplacesIt) {
    fs::create_directories(folder);
    fs::create_symlink(file.filename(), file);
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    EXPECT_EQ(settings.readInteger(setting::HiScoreA.key, 3), 3);
    EXPECT_TRUE(settings.readBool(setting::FullscreenMode.key, true));
    EXPECT_TRUE(store.write(setting::HiScoreA.key, "40"));
    EXPECT_EQ(settings.readInteger(setting::HiScoreA.key, 3), 40);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(fileText(file), "[General]\nHiScore1=40\n");
}

TEST_F(QSettingsTextStoreTest, FolderThatCannotBeCreatedFailsEveryWrite) {
    std::ofstream(folder) << "a file where the folder belongs";
    QSettingsTextStore store;
    store.open();
    EXPECT_FALSE(store.write(setting::KeyBinding[0].key, "2"));
    EXPECT_EQ(store.read(setting::KeyBinding[0].key), "2");
    EXPECT_TRUE(fs::is_regular_file(folder));
}

TEST_F(QSettingsTextStoreTest, ReadOnlyFileKeepsItsValueOnDisk) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nHiScore1=10\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    QSettingsTextStore store;
    store.open();
    const bool written = store.write(setting::HiScoreA.key, "20");
    EXPECT_EQ(store.read(setting::HiScoreA.key), "20");
    // The super-user writes past file permissions; everyone else is refused.
    if (geteuid() == 0) {
        EXPECT_TRUE(written);
        EXPECT_NE(fileText(file).find("HiScore1=20"), std::string::npos);
    } else {
        EXPECT_FALSE(written);
        EXPECT_NE(fileText(file).find("HiScore1=10"), std::string::npos);
    }
}

TEST_F(QSettingsTextStoreTest, ReadOnlyFolderRefusesToReplaceTheFile) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nHiScore1=10\n";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    QSettingsTextStore store;
    store.open();
    const bool written = store.write(setting::HiScoreA.key, "20");
    EXPECT_EQ(store.read(setting::HiScoreA.key), "20");
    if (geteuid() == 0) {
        EXPECT_TRUE(written);
    } else {
        EXPECT_FALSE(written);
        EXPECT_NE(fileText(file).find("HiScore1=10"), std::string::npos);
    }
}

TEST_F(QSettingsTextStoreTest, WritingTheTextTheFileHoldsLeavesTheFileAlone) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nKey1=2\nSoundMode=2\n";
    const FileIdentity before = identityOf(file);
    QSettingsTextStore store;
    store.open();
    SettingsStore settings(store);
    settings.writeInteger(setting::KeyBinding[0].key, 2);
    settings.writeInteger(setting::SoundMode.key, 2);
    EXPECT_EQ(identityOf(file), before);
    EXPECT_EQ(fileText(file), "[General]\nKey1=2\nSoundMode=2\n");

    settings.writeInteger(setting::KeyBinding[0].key, 3);
    EXPECT_FALSE(identityOf(file) == before);
    EXPECT_NE(fileText(file).find("Key1=3"), std::string::npos) << fileText(file);
}

TEST_F(QSettingsTextStoreTest, TextAnotherRunChangedSinceIsWrittenAgain) {
    QSettingsTextStore store;
    store.open();
    ASSERT_TRUE(store.write(setting::HiScoreA.key, "40"));
    // Another process shares no cache with this one: its change is only in the file.
    std::ofstream(file) << "[General]\nHiScore1=900\n";
    EXPECT_TRUE(store.write(setting::HiScoreA.key, "40"));
    EXPECT_NE(fileText(file).find("HiScore1=40"), std::string::npos) << fileText(file);
}

// Saves of values of one length back to back, most of them within one millisecond of the last: each is
// read back at once, by this store and by a second one on the same file.
TEST_F(QSettingsTextStoreTest, QuickSavesOfOneLengthAreEachReadBack) {
    QSettingsTextStore store;
    store.open();
    QSettingsTextStore other;
    other.open();
    for (int save = 0; save < 200; ++save) {
        const std::string value = std::to_string(10 + save % 90);
        ASSERT_TRUE(store.write(setting::HiScoreA.key, value));
        ASSERT_EQ(store.read(setting::HiScoreA.key), value) << "save " << save;
        ASSERT_EQ(other.read(setting::HiScoreA.key), value) << "save " << save;
    }
}

TEST_F(QSettingsTextStoreTest, TextKeptInMemoryAfterAFailedWriteStillGoesToTheDisk) {
    fs::create_directories(file);
    QSettingsTextStore store;
    store.open();
    EXPECT_FALSE(store.write(setting::HiScoreA.key, "77"));
    fs::remove(file);
    // The same text again: the file does not hold it yet, so it is written now.
    EXPECT_TRUE(store.write(setting::HiScoreA.key, "77"));
    EXPECT_NE(fileText(file).find("HiScore1=77"), std::string::npos) << fileText(file);
}

} // namespace
} // namespace brelko
