// Kills a writer of the settings file with SIGKILL at random moments, a few hundred times: after each
// kill the file holds every value exactly as after one of the writes, never a torn or empty file, and
// no write the store reported saved is lost.
#include "desktop/qt/qsettings_text_store.h"
#include "platform/settings_store.h"
#include "settings/stored_settings.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

// The values the program writes most: the high scores and the key bindings.
constexpr std::array<const char*, 9> kNames = {
    setting::HiScoreA.key,      setting::HiScoreB.key,      setting::KeyBinding[0].key,
    setting::KeyBinding[1].key, setting::KeyBinding[2].key, setting::KeyBinding[3].key,
    setting::KeyBinding[4].key, setting::KeyBinding[5].key, setting::KeyBinding[6].key};
constexpr int kKills = 300;

// Write number c stores c in kNames[c % 9], so the file after write c holds c - 8 ... c, each under
// its own name. A byte on the pipe tells of every write the store reported saved; one that was not (the
// lock was held too long) stays unsaved and is saved with a later one.
[[noreturn]] void writeUntilKilled(int reportTo) {
    QSettingsTextStore text;
    text.open();
    SettingsStore settings(text);
    std::int32_t count = 0;
    for (const char* name : kNames) {
        count = std::max(count, settings.readInteger(name, 0));
    }
    for (;;) {
        ++count;
        const bool saved =
            text.write(kNames[static_cast<std::size_t>(count) % kNames.size()], std::to_string(count));
        if (saved && write(reportTo, "w", 1) != 1) {
            std::abort();
        }
    }
}

// The last write the file shows, or nothing when it is not the whole state after one write.
std::optional<std::int32_t> lastWrite(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != "[General]") {
        return std::nullopt;
    }
    std::map<std::string, std::int32_t> values;
    while (std::getline(in, line) && !line.empty()) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        std::size_t used = 0;
        const std::string value = line.substr(equals + 1);
        const long number = std::stol(value, &used);
        if (used != value.size()) {
            return std::nullopt;
        }
        values[line.substr(0, equals)] = static_cast<std::int32_t>(number);
    }
    if (values.size() != kNames.size()) {
        return std::nullopt;
    }
    std::int32_t last = 0;
    for (const auto& [name, value] : values) {
        last = std::max(last, value);
    }
    for (std::int32_t c = last - 8; c <= last; ++c) {
        if (values[kNames[static_cast<std::size_t>(c) % kNames.size()]] != c) {
            return std::nullopt;
        }
    }
    return last;
}

TEST(SettingsKillTest, AKilledWriterLeavesTheFileBeforeOrAfterItsLastWrite) {
    // In memory when the machine has a memory file system: a kill does not need the disk's flush to
    // keep what was written, and the writes go faster.
    const fs::path temporary =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (temporary / "brelko-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    const fs::path file = home / "Orvantis" / "Brelko50.conf";
    fs::create_directories(file.parent_path());
    {
        std::ofstream initial(file);
        initial << "[General]\n";
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            initial << kNames[i] << "=" << i << "\n";
        }
    }

    // Each writer is killed at a random moment after a random number of its writes were reported saved.
    std::mt19937 random(13);
    std::uniform_int_distribution<int> returnedWrites(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::int32_t previous = 8;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipe[0]);
            writeUntilKilled(pipe[1]);
        }
        close(pipe[1]);
        const int returned = returnedWrites(random);
        char report = 0;
        for (int i = 0; i < returned; ++i) {
            ASSERT_EQ(read(pipe[0], &report, 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        close(pipe[0]);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        const std::optional<std::int32_t> last = lastWrite(file);
        ASSERT_TRUE(last.has_value()) << "kill " << kill << " left a torn file";
        ASSERT_GE(*last, previous + returned) << "kill " << kill << " lost a write reported saved";
        previous = *last;
    }
    fs::remove_all(home);
}

} // namespace
} // namespace brelko
