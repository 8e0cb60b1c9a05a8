// libFuzzer entry for the settings file: whatever Brelko50.conf holds (binary junk, NUL bytes, endless
// lines, duplicate keys, groups other than [General]), every setting reads without a fault, and a value
// written over it is read back, by this run and by another reading the file.
#include "desktop/qt/qsettings_text_store.h"
#include "fuzz/scratch_folder.h"
#include "settings/settings.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

// QSettings takes XDG_CONFIG_HOME once, at its first use.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", brelko::fuzz::scratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = brelko::fuzz::writeScratchFile("Orvantis/Brelko50.conf", data, size);
    // QSettings keeps the file in memory while its size and time stay the same; a time of its own for
    // every input makes it read each one.
    static int input = 0;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type() + std::chrono::seconds(++input));
    brelko::QSettingsTextStore text;
    text.open();
    brelko::Settings settings(text);
    settings.read(brelko::setting::FullscreenMode);
    settings.read(brelko::setting::SplashScreen);
    settings.read(brelko::setting::SoundMode);
    settings.read(brelko::setting::HiScoreA);
    settings.read(brelko::setting::HiScoreB);
    for (const auto& binding : brelko::setting::KeyBinding) {
        settings.read(binding);
    }
    const std::string key = brelko::setting::HiScoreA.key;
    if (text.write(key, "4321")) {
        // Read back as another run reads the file, through its own store.
        brelko::QSettingsTextStore other;
        other.open();
        if (text.read(key) != "4321" || other.read(key) != "4321") {
            __builtin_trap();
        }
    }
    return 0;
}
