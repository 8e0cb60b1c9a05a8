// A FIFO, a socket, a device, a folder or a link that leads nowhere in the place of every file the program
// reads: each reader treats it as a missing file, and none waits on it. Each case runs in a process of its
// own, which must end by itself within a few seconds.
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/qt/qt_desktop.h"
#include "platform/data_folder.h"
#include "platform/ini_file.h"
#include "sound/wav_check.h"
#include "tests/support/special_files.h"

#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;

constexpr int kEndsWithinMs = 5000;

// Whether `work` run in a child process ends by itself in time and answers true.
bool endsInTimeWith(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(work() ? 0 : 1);
    }
    for (int waited = 0; waited < kEndsWithinMs; waited += 5) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        usleep(5000);
    }
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ADD_FAILURE() << "hung";
    return false;
}

struct Kind {
    const char* name;
    // Puts it at the path; false when this machine cannot make it.
    std::function<bool(const fs::path&)> make;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all{
        {"FIFO", test::makeFifo},
        {"socket", test::makeSocket},
        {"char device", test::makeCharDevice},
        {"folder", [](const fs::path& at) { return fs::create_directory(at); }},
        {"dangling link",
         [](const fs::path& at) {
             fs::create_symlink(at.parent_path() / "gone", at);
             return true;
         }},
        {"link to a FIFO",
         [](const fs::path& at) {
             fs::create_symlink(at.parent_path() / "fifo", at);
             return test::makeFifo(at.parent_path() / "fifo");
         }},
    };
    return all;
}

struct Role {
    const char* name;
    const char* file;
    // Whether the reader took the file for a missing one.
    std::function<bool(const fs::path&)> readsAsMissing;
};

const std::vector<Role>& roles() {
    static const std::vector<Role> all{
        {"Config.ini", "Config.ini",
         [](const fs::path& at) {
             return !holdsConfiguration(at.parent_path()) &&
                    IniFile::load(at.string()).readString("Common", "SkinDir", "none") == "none";
         }},
        {"skin picture", "im_item_11.png",
         [](const fs::path& at) { return QtPictureLoader().load(at.string(), true) == nullptr; }},
        {"manual page", "1.bmp",
         [](const fs::path& at) { return QtPictureLoader().load(at.string(), false) == nullptr; }},
        {"sample", "Gameover.wav",
         [](const fs::path& at) { return !wavFileFitsMixer(at.string(), 22050, 2); }},
        // Handed to the desktop only as a missing file would be, so its program never opens a special one.
        {"text file", "Readme.txt",
         [](const fs::path& at) { return !fs::exists(at) || !QtDesktop::urlFor(at.string()).isValid(); }},
    };
    return all;
}

TEST(SpecialFilesTest, EveryReaderTakesAnythingButARegularFileForAMissingOne) {
    for (const Role& role : roles()) {
        for (const Kind& kind : kinds()) {
            SCOPED_TRACE(std::string(role.name) + " as a " + kind.name);
            std::string pattern = (fs::temp_directory_path() / "brelko-special-XXXXXX").string();
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            const fs::path folder = pattern;
            const fs::path at = folder / role.file;
            if (kind.make(at)) {
                EXPECT_TRUE(endsInTimeWith([&] { return role.readsAsMissing(at); }));
            } else {
                std::printf("%s: not made on this machine (needs the super-user)\n", kind.name);
            }
            fs::remove_all(folder);
        }
    }
}

} // namespace
} // namespace brelko
