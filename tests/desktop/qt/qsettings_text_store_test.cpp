#include "desktop/qt/qsettings_text_store.h"
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "settings/stored_settings.h"
#include "tests/support/file_identity.h"
#include "tests/support/settings_home.h"

#include <QLockFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// What a store does where the settings may not be replaced: whether a write reported the value saved,
// whether the store reads the value back, and whether its opening told of the trouble.
struct RefusedWrite {
    bool written;
    bool readBack;
    bool toldAtOpening;
};

// A store's write as a user who owns the settings folder but may not write where the case made read-only.
// The super-user writes past permissions, so there the folder is handed to the unprivileged user
// "nobody" and the write is done by a child process that has become that user.
RefusedWrite writeAsOwner(const fs::path& folder) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        fs::permissions(kConfigHome, fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        EXPECT_EQ(lchown(folder.c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(100);
        }
        QSettingsTextStore store;
        bool told = false;
        store.onTrouble = [&told](const std::string&) { told = true; };
        store.open();
        const bool toldAtOpening = told;
        const bool written = store.write(setting::HiScoreA.key, "20");
        const bool readBack = store.read(setting::HiScoreA.key) == "20";
        _exit((written ? 1 : 0) | (readBack ? 2 : 0) | (toldAtOpening ? 4 : 0));
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 8) << "the writer failed, status " << status;
    const int bits = WEXITSTATUS(status);
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// A read-only settings file, and a read-only folder (the home of the settings): the refusal is told as
// the store opens, every write is refused, the value stays in memory and the file keeps its bytes, for
// the super-user too.
TEST_F(QSettingsTextStoreTest, ReadOnlyPlacesRefuseTheWriteAndKeepTheValueInMemory) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readOnlyFolder =
        readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const struct {
        const char* name;
        fs::path readOnlyPlace;
        fs::perms permissions;
    } cases[] = {
        {"a read-only file", file, readOnly},
        {"a read-only folder", folder, readOnlyFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fs::create_directories(folder);
        std::ofstream(file) << "[General]\nHiScore1=10\n";
        fs::permissions(c.readOnlyPlace, c.permissions);
        const RefusedWrite result = writeAsOwner(folder);
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.readBack);
        EXPECT_TRUE(result.toldAtOpening);
        EXPECT_EQ(fileText(file), "[General]\nHiScore1=10\n");
    }
}

// A settings file over 1 MiB is neither read nor replaced: the opening says so once, on standard error
// and to whoever listens, and the run goes on with its values in memory.
TEST_F(QSettingsTextStoreTest, ALargeFileIsToldOfOnceAndTheValuesStayInMemory) {
    fs::create_directories(folder);
    std::ofstream(file) << "[General]\nHiScore1=10\n" << std::string(kMaxSettingsFileBytes, ';') << "\n";
    std::vector<std::string> told;
    testing::internal::CaptureStderr();
    {
        QSettingsTextStore store;
        store.onTrouble = [&told](const std::string& message) { told.push_back(message); };
        store.open();
        EXPECT_FALSE(store.read(setting::HiScoreA.key).has_value());
        EXPECT_FALSE(store.write(setting::HiScoreA.key, "20"));
        EXPECT_EQ(store.read(setting::HiScoreA.key), "20");
        store.onTrouble = nullptr;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string message = "The settings cannot be saved in " + file.string() +
                                ": it is larger than 1 MiB. They are kept in memory while the program runs.";
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), message);
    EXPECT_EQ(said, "brelko: " + message + "\nbrelko: these settings are not saved in " + file.string() +
                        ": HiScore1=20\n");
    EXPECT_EQ(fs::file_size(file), 22 + kMaxSettingsFileBytes + 1);
}

// A full disk, made by a small tmpfs over the settings folder: the first failed save is told once with
// the file and the reason, the values stay in memory, a save once there is room stores them all, and
// values still unsaved at the close are named on standard error.
TEST_F(QSettingsTextStoreTest, AFullDiskIsToldOnceAndWhatStaysUnsavedIsNamedAtTheClose) {
    fs::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here (" << std::strerror(errno)
                     << "): the full disk is checked where it is";
    }
    std::ofstream(file) << "[General]\nHiScore1=10\n";
    const fs::path filler = folder / "filler";
    {
        std::ofstream fill(filler);
        const std::string block(1024, 'x');
        for (int i = 0; i < 64 && fill; ++i) {
            fill << block << std::flush;
        }
    }
    std::vector<std::string> told;
    testing::internal::CaptureStderr();
    QSettingsTextStore store;
    store.onTrouble = [&told](const std::string& message) { told.push_back(message); };
    store.open();
    const bool first = store.write(setting::HiScoreA.key, "120");
    const bool second = store.write(setting::Muted.key, "1");
    const std::string saidOnFailure = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(told.size(), 2U);
    EXPECT_EQ(store.read(setting::HiScoreA.key), "120");
    EXPECT_EQ(store.unsavedNames(), (std::vector<std::string>{setting::HiScoreA.key, setting::Muted.key}));
    EXPECT_EQ(fileText(file), "[General]\nHiScore1=10\n");
    const std::string prefix = "brelko: The settings cannot be saved in " + file.string() + ": ";
    EXPECT_EQ(saidOnFailure.rfind(prefix, 0), 0U) << saidOnFailure;
    EXPECT_NE(saidOnFailure.find("No space left on device"), std::string::npos) << saidOnFailure;
    EXPECT_EQ(std::count(saidOnFailure.begin(), saidOnFailure.end(), '\n'), 1) << saidOnFailure;

    // Room again: the next save stores both; then a full disk once more until the close.
    fs::resize_file(filler, 0);
    EXPECT_TRUE(store.save());
    const std::string saved = fileText(file);
    EXPECT_NE(saved.find("HiScore1=120\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("SoundMuted=1\n"), std::string::npos) << saved;
    {
        std::ofstream fill(filler);
        const std::string block(1024, 'x');
        for (int i = 0; i < 64 && fill; ++i) {
            fill << block << std::flush;
        }
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.write(setting::HiScoreB.key, "7"));
    store.onTrouble = nullptr;
    store.close();
    const std::string saidAtClose = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saidAtClose, "brelko: these settings are not saved in " + file.string() + ": HiScore2=7\n");
    EXPECT_EQ(::umount2(folder.c_str(), MNT_DETACH), 0) << std::strerror(errno);
}

// Another copy stopped (SIGSTOP) while it holds the file's lock: a save gives up after a quarter of a
// second and keeps the value; the close waits a few seconds for the lock, saves when the holder lets go
// in time, and otherwise names the value it could not save.
TEST_F(QSettingsTextStoreTest, TheCloseWaitsAFewSecondsForAStoppedLockHolder) {
    const struct {
        const char* name;
        bool holderGoesOn;
    } cases[] = {{"the holder goes on after a second", true}, {"the holder stays stopped", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fs::create_directories(folder);
        std::ofstream(file) << "[General]\nHiScore1=10\n";
        const pid_t holder = fork();
        if (holder == 0) {
            QLockFile lock(QString::fromStdString(file.string() + ".lock"));
            if (!lock.lock()) {
                _exit(1);
            }
            raise(SIGSTOP);
            lock.unlock();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(holder, &status, WUNTRACED), holder);
        ASSERT_TRUE(WIFSTOPPED(status));
        QSettingsTextStore store;
        store.open();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.write(setting::HiScoreA.key, "120"));
        std::thread goesOn;
        if (c.holderGoesOn) {
            goesOn = std::thread([holder] {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                kill(holder, SIGCONT);
            });
        }
        const auto closing = std::chrono::steady_clock::now();
        store.close();
        const auto waited = std::chrono::steady_clock::now() - closing;
        const std::string said = testing::internal::GetCapturedStderr();
        if (goesOn.joinable()) {
            goesOn.join();
        }
        kill(holder, SIGKILL);
        kill(holder, SIGCONT);
        waitpid(holder, &status, 0);
        fs::remove(file.string() + ".lock");
        const std::string notSaved =
            "brelko: these settings are not saved in " + file.string() + ": HiScore1=120\n";
        if (c.holderGoesOn) {
            EXPECT_EQ(said.find(notSaved), std::string::npos) << said;
            EXPECT_NE(fileText(file).find("HiScore1=120\n"), std::string::npos) << fileText(file);
        } else {
            EXPECT_GE(waited, std::chrono::seconds(3));
            EXPECT_LT(waited, std::chrono::seconds(20));
            EXPECT_NE(said.find("another copy of the program holds its lock"), std::string::npos) << said;
            EXPECT_NE(said.find(notSaved), std::string::npos) << said;
            EXPECT_EQ(fileText(file), "[General]\nHiScore1=10\n");
        }
    }
}

// A save's temporary file and a lock-clearing lock left by killed writers are never read as the settings
// or their lock: the run reads the defaults, saves at once, and the old leftovers are gone.
TEST_F(QSettingsTextStoreTest, LeftoversOfKilledWritersAreNeitherReadNorWaitedFor) {
    fs::create_directories(folder);
    const fs::path temporary = folder / "Brelko50.conf.Ab3xY9";
    const fs::path clearingLock = folder / "Brelko50.conf.lock.rmlock";
    std::ofstream(temporary) << "[General]\nHiScore1=50\n";
    std::ofstream(clearingLock) << "999999\nbrelko\nelsewhere\n";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    fs::last_write_time(temporary, old);
    fs::last_write_time(clearingLock, old);
    QSettingsTextStore store;
    store.open();
    EXPECT_FALSE(store.read(setting::HiScoreA.key).has_value());
    const auto saving = std::chrono::steady_clock::now();
    EXPECT_TRUE(store.write(setting::HiScoreB.key, "3"));
    EXPECT_LT(std::chrono::steady_clock::now() - saving, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(clearingLock));
    EXPECT_EQ(fileText(file), "[General]\nHiScore2=3\n");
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
