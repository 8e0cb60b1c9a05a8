#include "platform/data_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* what;
    std::vector<const char*> files; // below a scratch prefix; the executable lies in bin/
    const char* expected;           // the data folder, below the prefix
};

TEST(DataFolderTest, PrefersTheExecutablesFolderThenTheInstalledCopy) {
    const std::vector<Layout> table = {
        {"run folder", {"bin/Config.ini", "share/brelko/Config.ini"}, "bin"},
        {"installed", {"share/brelko/Config.ini"}, "share/brelko"},
        {"installed, named in another case", {"share/brelko/config.INI"}, "share/brelko"},
        {"nowhere", {"share/brelko/Readme.txt"}, "bin"},
        {"a folder is no configuration", {"share/brelko/Config.ini/"}, "bin"},
    };
    const fs::path prefix = fs::temp_directory_path() / "brelko-data-folder";
    for (const Layout& layout : table) {
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        for (const char* file : layout.files) {
            const std::string name = file;
            if (name.ends_with('/')) {
                fs::create_directories(prefix / name);
            } else {
                fs::create_directories((prefix / name).parent_path());
                std::ofstream(prefix / name) << "[Common]\n";
            }
        }
        EXPECT_EQ(dataFolderFor(prefix / "bin"), prefix / layout.expected) << layout.what;
    }
    fs::remove_all(prefix);
}

} // namespace
} // namespace brelko
