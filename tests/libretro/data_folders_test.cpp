#include "libretro/data_folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelko {
namespace {

// A scratch installation: the folders given, each with a Config.ini when asked.
struct Layout {
    Layout() {
        char folder[] = "/tmp/brelko-layout-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            throw std::runtime_error("no scratch folder");
        }
        root = folder;
    }
    ~Layout() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    std::filesystem::path skin(const std::string& folder) {
        std::filesystem::create_directories(root / folder);
        std::ofstream(root / folder / "Config.ini") << "[Common]\n";
        return root / folder;
    }
    std::filesystem::path core(const std::string& folder) {
        std::filesystem::create_directories(root / folder);
        return root / folder / "brelko_libretro.so";
    }
    std::filesystem::path root;
};

TEST(LibretroDataFolder, TheDefaultSkinIsBesideTheCoreOrInItsInstallationsShare) {
    struct Case {
        const char* name;
        std::vector<std::string> skins;
        std::string core;
        std::string found; // empty for none
    };
    const Case cases[] = {
        {"the run folder", {"run"}, "run", "run"},
        {"Debian's multiarch folder", {"share/brelko"}, "lib/x86_64-linux-gnu/libretro", "share/brelko"},
        {"a plain lib folder", {"share/brelko"}, "lib/libretro", "share/brelko"},
        {"beside it before the installation's",
         {"share/brelko", "lib/libretro"},
         "lib/libretro",
         "lib/libretro"},
        {"neither", {"elsewhere"}, "lib/x86_64-linux-gnu/libretro", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        for (const std::string& skin : c.skins) {
            layout.skin(skin);
        }
        const std::filesystem::path found = defaultDataFolder(layout.core(c.core));
        EXPECT_EQ(found,
                  c.found.empty() ? std::filesystem::path() : (layout.root / c.found).lexically_normal());
    }
}

} // namespace
} // namespace brelko
