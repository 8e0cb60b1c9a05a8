// Several runs of the program on one settings file, each a process of its own around a settings store
// (a copy), driven line by line over pipes: nothing one copy stores is lost to another, a lock held by a
// stopped copy or left behind does not freeze a save, a full disk loses no value, and whatever stands in
// the file's place that is not a regular file is neither waited on nor replaced.
#include "desktop/qt/qsettings_text_store.h"
#include "settings/settings.h"
#include "settings/stored_settings.h"
#include "tests/support/special_files.h"

#include <QLockFile>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

// Long enough for a loaded machine, far short of QSettings' half minute for a held lock.
constexpr int kReplyWithinMs = 10000;

const Setting<std::int32_t>& settingNamed(const std::string& name) {
    for (const Setting<std::int32_t>& binding : setting::KeyBinding) {
        if (name == binding.key) {
            return binding;
        }
    }
    if (name == setting::HiScoreB.key) {
        return setting::HiScoreB;
    }
    if (name == setting::SoundMode.key) {
        return setting::SoundMode;
    }
    return setting::HiScoreA;
}

// The copy's side: "read NAME", "write NAME VALUE", "replace NAME VALUE" (each answered with the value the
// copy then holds), "full" and "freed" (the disk takes no byte, then takes them again), "quit" (closes
// the store, as the program does when it ends).
[[noreturn]] void serve(int commands, int replies) {
    QSettingsTextStore text;
    text.open();
    Settings settings{text};
    FILE* in = fdopen(commands, "r");
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
        std::istringstream line(buffer);
        std::string verb;
        std::string name;
        std::int32_t value = 0;
        line >> verb >> name >> value;
        std::int32_t answer = 0;
        if (verb == "read") {
            answer = settings.read(settingNamed(name));
        } else if (verb == "write") {
            answer = settings.write(settingNamed(name), value);
        } else if (verb == "replace") {
            settings.replace(settingNamed(name), value);
            answer = value;
        } else if (verb == "full") {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit full = unlimited;
            full.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &full);
        } else if (verb == "freed") {
            setrlimit(RLIMIT_FSIZE, &unlimited);
        } else if (verb == "quit") {
            break;
        }
        const std::string reply = std::to_string(answer) + "\n";
        if (::write(replies, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) {
            _exit(2);
        }
    }
    text.close();
    _exit(0);
}

// The test's side of one copy.
class Copy {
public:
    Copy() {
        int down[2];
        int up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0) {
            std::abort();
        }
        pid_ = fork();
        if (pid_ == 0) {
            ::close(down[1]);
            ::close(up[0]);
            serve(down[0], up[1]);
        }
        ::close(down[0]);
        ::close(up[1]);
        commands_ = down[1];
        replies_ = up[0];
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        ::close(commands_);
        ::close(replies_);
    }

    // The copy's answer; nothing when it gives none in time, as when it hangs.
    std::optional<std::int32_t> ask(const std::string& command) {
        const std::string line = command + "\n";
        if (::write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return std::nullopt;
        }
        std::string reply;
        char c = 0;
        while (c != '\n') {
            pollfd ready{replies_, POLLIN, 0};
            if (poll(&ready, 1, kReplyWithinMs) != 1 || ::read(replies_, &c, 1) != 1) {
                return std::nullopt;
            }
            reply += c;
        }
        return std::stoi(reply);
    }

    // Closes its store and ends; true when it did so in time.
    bool quit() {
        // Asked, not told by the end of its input: a copy forked later holds this copy's pipe too.
        if (::write(commands_, "quit\n", 5) != 5) {
            return false;
        }
        for (int waited = 0; waited < kReplyWithinMs; waited += 10) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            usleep(10000);
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    int commands_ = -1;
    int replies_ = -1;
};

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool holds(const fs::path& path, const std::string& line) {
    std::string text = "\n";
    text += fileText(path);
    return text.find("\n" + line + "\n") != std::string::npos;
}

class SettingsCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brelko-copies-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        file = home / "Orvantis" / "Brelko50.conf";
        fs::create_directories(file.parent_path());
    }
    void TearDown() override { fs::remove_all(home); }

    void writeFile(const std::string& text) const { std::ofstream(file) << text; }

    fs::path home;
    fs::path file;
};

TEST_F(SettingsCopiesTest, AHighScoreIsStoredOnlyWhenHigherAndACopyFollowsTheHigherOne) {
    Copy a;
    Copy b;
    EXPECT_EQ(a.ask("read HiScore1"), 0);
    EXPECT_EQ(b.ask("read HiScore1"), 0);
    EXPECT_EQ(a.ask("write HiScore1 16"), 16);
    EXPECT_EQ(b.ask("write HiScore1 3"), 16) << "the lower score gives way to the stored one";
    EXPECT_TRUE(holds(file, "HiScore1=16")) << fileText(file);
    EXPECT_EQ(b.ask("write HiScore1 20"), 20);
    EXPECT_EQ(a.ask("read HiScore1"), 20) << "a copy reads what another stored";
    EXPECT_EQ(a.ask("write HiScore1 18"), 20);
    EXPECT_TRUE(holds(file, "HiScore1=20")) << fileText(file);
    // A reset stores 0 whatever the other copy stored.
    EXPECT_EQ(a.ask("replace HiScore1 0"), 0);
    EXPECT_TRUE(holds(file, "HiScore1=0")) << fileText(file);
    EXPECT_TRUE(a.quit());
    EXPECT_TRUE(b.quit());
    EXPECT_TRUE(holds(file, "HiScore1=0")) << "closing stores nothing a copy did not change";
}

// Copy B's key dialog still shows the key A changed meanwhile; accepting it writes B's seven keys, of
// which B changed only the first.
TEST_F(SettingsCopiesTest, AcceptingKeysInOneCopyUndoesNoKeyAnotherCopyChanged) {
    writeFile("[General]\nKey1=2\nKey2=3\nKey3=4\nKey4=27\nKey5=26\nKey6=11\nKey7=22\nSoundMode=2\n");
    Copy a;
    Copy b;
    const std::array<std::int32_t, 7> keys{2, 3, 4, 27, 26, 11, 22};
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const std::string name = setting::KeyBinding[n].key;
        EXPECT_EQ(a.ask("read " + name), keys[n]);
        EXPECT_EQ(b.ask("read " + name), keys[n]);
    }
    EXPECT_EQ(a.ask("write Key4 30"), 30);
    EXPECT_EQ(a.ask("write SoundMode 1"), 1);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const std::int32_t value = n == 0 ? 5 : keys[n];
        EXPECT_EQ(b.ask("write " + std::string(setting::KeyBinding[n].key) + " " + std::to_string(value)),
                  value);
    }
    for (const char* line : {"Key1=5", "Key4=30", "SoundMode=1", "Key7=22"}) {
        EXPECT_TRUE(holds(file, line)) << line << " in\n" << fileText(file);
    }
}

// A copy stopped while it holds the file's lock: a save gives up after a short wait and keeps its value,
// which reaches the file with the next save once the lock is free, or when the copy ends.
TEST_F(SettingsCopiesTest, ALockHeldByAStoppedCopyDelaysTheSaveOnlyUntilTheLockIsFree) {
    for (const bool laterSave : {true, false}) {
        SCOPED_TRACE(laterSave ? "a later save" : "the end of the run");
        writeFile("[General]\nHiScore1=1\n");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            QLockFile lock(QString::fromStdString(file.string() + ".lock"));
            if (!lock.lock() || ::write(ready[1], "x", 1) != 1) {
                _exit(2);
            }
            pause();
            _exit(0);
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(holder, SIGSTOP);

        Copy copy;
        EXPECT_EQ(copy.ask("write HiScore1 40"), 40) << "the save must not wait for the lock";
        EXPECT_TRUE(holds(file, "HiScore1=1")) << fileText(file);
        EXPECT_EQ(copy.ask("read HiScore1"), 40);

        ::kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        if (laterSave) {
            EXPECT_EQ(copy.ask("write Key2 9"), 9);
            EXPECT_TRUE(holds(file, "Key2=9")) << fileText(file);
        }
        EXPECT_TRUE(copy.quit());
        EXPECT_TRUE(holds(file, "HiScore1=40")) << fileText(file);
    }
}

TEST_F(SettingsCopiesTest, AnEmptyLockDatedInTheFutureIsLeftOverLikeAnOldOne) {
    const fs::path lock = file.string() + ".lock";
    std::ofstream{lock};
    const time_t future = time(nullptr) + 24 * 60 * 60;
    const utimbuf times{future, future};
    ASSERT_EQ(utime(lock.c_str(), &times), 0);
    Copy copy;
    EXPECT_EQ(copy.ask("write HiScore2 12"), 12);
    EXPECT_TRUE(holds(file, "HiScore2=12")) << fileText(file);
    EXPECT_FALSE(fs::exists(lock));
}

// Scores made while the disk takes no byte reach the file at the next save after it frees up, and also
// when there is none before the program ends.
TEST_F(SettingsCopiesTest, ScoresMadeOnAFullDiskAreStoredOnceThereIsRoom) {
    for (const bool laterSave : {true, false}) {
        SCOPED_TRACE(laterSave ? "a later save" : "the end of the run");
        writeFile("[General]\nHiScore1=2\n");
        Copy copy;
        ASSERT_EQ(copy.ask("full"), 0);
        EXPECT_EQ(copy.ask("write HiScore1 50"), 50);
        EXPECT_EQ(copy.ask("write HiScore2 7"), 7);
        EXPECT_EQ(fileText(file), "[General]\nHiScore1=2\n");
        ASSERT_EQ(copy.ask("freed"), 0);
        if (laterSave) {
            EXPECT_EQ(copy.ask("write SoundMode 2"), 2);
            EXPECT_TRUE(holds(file, "HiScore1=50")) << fileText(file);
        }
        EXPECT_TRUE(copy.quit());
        for (const char* line : {"HiScore1=50", "HiScore2=7"}) {
            EXPECT_TRUE(holds(file, line)) << line << " in\n" << fileText(file);
        }
    }
}

struct Special {
    const char* name;
    // Puts the thing in the file's place; false when this machine cannot make it.
    std::function<bool(const fs::path& file, const fs::path& home)> make;
    // The settings file is written at the end (a link that leads nowhere gets its file).
    bool stored;
};

using test::makeCharDevice;
using test::makeFifo;
using test::makeSocket;

// The kind of thing at a path, not following a link.
fs::file_type typeAt(const fs::path& path) {
    return fs::symlink_status(path).type();
}

// A FIFO, socket, device or folder in the settings file's place, or a link to one, or a link that leads
// nowhere: the copy neither waits on it nor replaces it, and runs on its values as with a read-only file.
TEST_F(SettingsCopiesTest, NothingButARegularFileIsReadOrReplaced) {
    const std::vector<Special> cases{
        {"FIFO", [](const fs::path& f, const fs::path&) { return makeFifo(f); }, false},
        {"socket", [](const fs::path& f, const fs::path&) { return makeSocket(f); }, false},
        {"char device", [](const fs::path& f, const fs::path&) { return makeCharDevice(f); }, false},
        {"folder", [](const fs::path& f, const fs::path&) { return fs::create_directory(f); }, false},
        {"link to a FIFO",
         [](const fs::path& f, const fs::path& h) {
             fs::create_symlink(h / "fifo", f);
             return makeFifo(h / "fifo");
         },
         false},
        {"link to a char device",
         [](const fs::path& f, const fs::path& h) {
             fs::create_symlink(h / "null", f);
             return makeCharDevice(h / "null");
         },
         false},
        {"link that leads nowhere",
         [](const fs::path& f, const fs::path& h) {
             fs::create_symlink(h / "target.conf", f);
             return true;
         },
         true},
        {"file over a megabyte",
         [](const fs::path& f, const fs::path&) {
             std::ofstream(f) << "[General]\nHiScore1=900\n" << std::string(2 * 1024 * 1024, ';') << "\n";
             return true;
         },
         false},
    };
    for (const Special& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        fs::remove(home / "fifo");
        fs::remove(home / "null");
        fs::remove(home / "target.conf");
        if (!c.make(file, home)) {
            std::printf("%s: not made on this machine (needs the super-user)\n", c.name);
            continue;
        }
        const fs::file_type before = typeAt(file);
        const fs::path target = fs::is_symlink(file) ? fs::read_symlink(file) : fs::path();
        const fs::file_type targetBefore = target.empty() ? fs::file_type::none : typeAt(target);
        const auto sizeBefore = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        {
            Copy copy;
            EXPECT_EQ(copy.ask("read HiScore1"), 0) << "read as a missing file";
            EXPECT_EQ(copy.ask("write HiScore1 7"), 7);
            EXPECT_EQ(copy.ask("read HiScore1"), 7) << "the run keeps its value";
            EXPECT_TRUE(copy.quit());
        }
        EXPECT_EQ(typeAt(file), before);
        if (!target.empty()) {
            EXPECT_EQ(fs::read_symlink(file), target);
        }
        if (c.stored) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_TRUE(holds(target, "HiScore1=7")) << fileText(target);
        } else {
            if (!target.empty()) {
                EXPECT_EQ(typeAt(target), targetBefore);
            }
            if (before == fs::file_type::regular) {
                EXPECT_EQ(fs::file_size(file), sizeBefore);
            }
        }
    }
}

} // namespace
} // namespace brelko
