// Its own binary: nothing else here may load the mixer first.
#include "sound/sdl/sdl_sound_library.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace brelko {
namespace {

bool mixerMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libSDL2_mixer") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(MixerLoadingTest, TheMixerIsLoadedWhenTheOutputOpensAndNotBefore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(mixerMapped()) << "at start";
    SdlSoundLibrary library;
    library.init(22050, 64);
    EXPECT_FALSE(mixerMapped()) << "after init";
    library.setOutput(2);
    EXPECT_TRUE(mixerMapped()) << "after the output opened";
    library.close();
}

} // namespace
} // namespace brelko
