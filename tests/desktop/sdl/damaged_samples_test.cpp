#include "desktop/sdl/sdl_sound_library.h"
#include "host/manual_clock.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/sound/pcm_files.h"
#include "tests/sound/wav_bytes.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace brelko::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNames[SampleCount] = {"Gameover", "Got", "Miss", "Start", "Moveup", "Movedown"};

// The ways a sample file comes damaged.
struct Damage {
    const char* name;
    std::string bytes;
};

std::vector<Damage> damages() {
    const std::string whole = wavBytes({});
    WavParts unknownEncoding;
    unknownEncoding.formatTag = 0x9999;
    WavParts gigabytes;
    gigabytes.claimedDataBytes = 0xFFFFFF00;
    WavParts slowest;
    slowest.rate = 1;
    return {{"CutShort", whole.substr(0, whole.size() / 2)}, {"Empty", ""},
            {"UnknownEncoding", wavBytes(unknownEncoding)},  {"NotAWavAtAll", "Ogg? MP3? Just text.\n"},
            {"ClaimsGigabytes", wavBytes(gigabytes)},        {"ClaimsOneHertz", wavBytes(slowest)}};
}

// A Sound folder of six whole samples in a scratch folder made the current directory.
class DamagedSamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brelko-damaged-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directory(dir / "Sound");
        for (int i = 0; i < SampleCount; ++i) {
            write(i, wavBytes({}));
        }
        previous = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(previous);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir);
    }
    void write(int sample, const std::string& bytes) const {
        std::ofstream(dir / "Sound" / (std::string(kNames[sample]) + ".wav"), std::ios::binary) << bytes;
    }

    fs::path dir;
    fs::path previous;
    MemoryTextStore store;
    Settings settings{store};
    RecordingDesktop desktop;
    SdlSoundLibrary library;
    ManualClock clock;
    SoundOutput sound{library, settings, desktop, clock};
};

// Every damage in every one of the six files: the Gameover sample takes the error path of a missing
// Sound folder, any other is left out and the program runs on.
TEST_F(DamagedSamplesTest, ADamagedGameoverEndsTheProgramAnyOtherIsLeftOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Damage& damage : damages()) {
        for (int damaged = 0; damaged < SampleCount; ++damaged) {
            SCOPED_TRACE(std::string(damage.name) + " " + kNames[damaged]);
            write(damaged, damage.bytes);
            store.values.clear();
            desktop = RecordingDesktop();
            sound.choose(SoundChoice::SoundServer);
            const bool opened = sound.openOutput();
            for (int i = 0; i < SampleCount; ++i) {
                EXPECT_EQ(sound.sample(static_cast<SampleId>(i)) == nullptr, i == damaged) << kNames[i];
            }
            if (damaged == SampleGameover) {
                EXPECT_FALSE(opened);
                EXPECT_EQ(desktop.errors,
                          std::vector<std::string>{
                              "Sound folder unproperly installed. Please reinstall the game."});
                EXPECT_EQ(store.values[setting::SoundMode.key], "-1");
                EXPECT_EQ(store.values[setting::SplashScreen.key], "1");
                EXPECT_TRUE(desktop.terminated);
            } else {
                EXPECT_TRUE(opened);
                EXPECT_TRUE(desktop.errors.empty());
                EXPECT_TRUE(store.values.empty());
                EXPECT_FALSE(desktop.terminated);
            }
            sound.closeOutput();
            write(damaged, wavBytes({}));
        }
    }
}

// Through SDL's disk driver: the five damaged samples play as silence, the whole Gameover is heard.
TEST_F(DamagedSamplesTest, DamagedSamplesPlayAsSilence) {
    const fs::path output = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const std::vector<Damage> kinds = damages();
    for (int i = 1; i < SampleCount; ++i) {
        write(i, kinds[static_cast<std::size_t>(i) % kinds.size()].bytes);
    }
    sound.choose(SoundChoice::SoundServer);
    ASSERT_TRUE(sound.openOutput());
    for (int i = 1; i < SampleCount; ++i) {
        sound.playSample(static_cast<SampleId>(i));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto heardFrom = static_cast<long>(fs::file_size(output) / 4);
    sound.playSample(SampleGameover);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sound.closeOutput();
    const std::vector<std::int16_t> frames = readLeftChannel(output);
    EXPECT_GT(heardFrom, 2048);
    EXPECT_GE(firstSoundingFrame(frames), heardFrom);
}

} // namespace
} // namespace brelko::test
