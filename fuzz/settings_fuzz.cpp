// libFuzzer entry for the settings file: whatever Brelko50.conf holds (binary junk, NUL bytes, endless
// lines, duplicate keys, groups other than [General], QSettings' typed values), every setting reads
// without a fault, a value written over it is read back, by this run and by another reading the file, and
// setting one value in the text changes no other value the program reads.
#include "desktop/qt/qsettings_text_store.h"
#include "fuzz/scratch_folder.h"
#include "platform/settings_text.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", brelko::fuzz::scratchFolder().c_str(), 1);
    return 0;
}

namespace {

// A value of any bytes (the input's last 24) set in the text (all of the input) is what the reader reads,
// and every other name reads as before.
void checkSettingInText(std::string_view text) {
    const std::string_view value = text.substr(text.size() > 24 ? text.size() - 24 : 0);
    const char* name = brelko::setting::HiScoreA.key;
    const std::string changed = brelko::withSettingsValue(text, name, value);
    if (brelko::settingsValue(changed, name) != value) {
        __builtin_trap();
    }
    for (const char* other : {brelko::setting::HiScoreB.key, brelko::setting::KeyBinding[0].key,
                              brelko::setting::SoundMode.key, "hiscore1", "HiScore10"}) {
        if (brelko::settingsValue(changed, other) != brelko::settingsValue(text, other)) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = brelko::fuzz::writeScratchFile("Orvantis/Brelko50.conf", data, size);
    checkSettingInText(std::string_view(reinterpret_cast<const char*>(data), size));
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
