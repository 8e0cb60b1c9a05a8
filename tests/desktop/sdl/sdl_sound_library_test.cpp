#include "desktop/sdl/sdl_sound_library.h"
#include "display/face.h"
#include "game/handheld.h"
#include "host/manual_clock.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/sound/pcm_files.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/scripted_random.h"
#include "tests/support/settable_local_time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace brelko::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

long framesIn(const fs::path& file) {
    return fs::exists(file) ? static_cast<long>(fs::file_size(file) / 4) : 0;
}

// A scratch folder with SDL's disk driver writing into out.raw inside it.
struct SdlSoundTest : ::testing::Test {
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brelko-sound-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        output = dir / "out.raw";
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
    }
    void TearDown() override {
        library.close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir);
    }

    fs::path wav(const std::string& name, std::int16_t level, int frames) {
        const fs::path path = dir / name;
        writeWav(path, steadyLevel(level, frames), kRate);
        return path;
    }
    void openDisk() {
        library.init(kRate, 64);
        ASSERT_TRUE(library.setOutput(SoundChoice::SoundServer));
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    }
    std::vector<std::int16_t> closeAndRead() {
        library.close();
        return readLeftChannel(output);
    }

    fs::path dir;
    fs::path output;
    SdlSoundLibrary library;
};

TEST_F(SdlSoundTest, OpensAt22050HzSixteenBitWithSixtyFourChannels) {
    openDisk();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 64);
    library.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlSoundTest, PlayedSampleReachesTheOutputWhole) {
    openDisk();
    SampleHandle sample = library.loadSample(wav("tone.wav", 6000, 4410).string());
    ASSERT_NE(sample, nullptr);
    pause(150);
    library.play(sample, 100);
    pause(400);
    const auto frames = closeAndRead();
    const long first = firstSoundingFrame(frames);
    ASSERT_GE(first, 2048) << "silence is written until the sample plays";
    ASSERT_GE(frames.size(), static_cast<std::size_t>(first + 4411));
    EXPECT_EQ(countAtLevel(frames, 6000, first, first + 4410), 4410);
    EXPECT_EQ(firstSoundingFrame(frames, static_cast<std::size_t>(first + 4410)), -1);
    library.freeSample(sample);
}

TEST_F(SdlSoundTest, SampleStartedWhileSoundingTakesAFurtherChannel) {
    openDisk();
    SampleHandle sample = library.loadSample(wav("tone.wav", 4000, 6615).string());
    ASSERT_NE(sample, nullptr);
    library.play(sample, 100);
    pause(100);
    library.play(sample, 100);
    pause(700);
    const auto frames = closeAndRead();
    const long single = countAtLevel(frames, 4000);
    const long both = countAtLevel(frames, 8000);
    EXPECT_GT(both, 0) << "the two plays overlap";
    EXPECT_EQ(single + 2 * both, 2 * 6615) << "neither play is cut short";
    library.freeSample(sample);
}

TEST_F(SdlSoundTest, EachPlayTakesItsVolumeAndASoundingSampleKeepsIts) {
    openDisk();
    SampleHandle sample = library.loadSample(wav("tone.wav", 6000, 6615).string());
    ASSERT_NE(sample, nullptr);
    library.play(sample, 50);
    EXPECT_TRUE(library.playing());
    pause(100);
    library.play(sample, 100);
    pause(700);
    EXPECT_FALSE(library.playing());
    const auto frames = closeAndRead();
    const long half = countAtLevel(frames, 3000);
    const long full = countAtLevel(frames, 6000);
    const long both = countAtLevel(frames, 9000);
    EXPECT_GT(both, 0) << "the two plays overlap";
    EXPECT_EQ(half + both, 6615) << "the first play keeps half volume to its end";
    EXPECT_EQ(full + both, 6615);
    EXPECT_EQ(countAtLevel(frames, 12000), 0);
    library.freeSample(sample);
}

TEST_F(SdlSoundTest, ASuspendedDeviceWritesNothingAndResumesWithItsSamples) {
    openDisk();
    SampleHandle sample = library.loadSample(wav("tone.wav", 5000, 2205).string());
    ASSERT_NE(sample, nullptr);
    pause(100);
    library.suspend();
    const long asleep = framesIn(output);
    pause(200);
    EXPECT_EQ(framesIn(output), asleep) << "no device writes while suspended";
    library.play(sample, 100);
    EXPECT_FALSE(library.playing()) << "a suspended device takes no play";
    library.resume();
    library.play(sample, 100);
    pause(400);
    const auto frames = closeAndRead();
    const long first = firstSoundingFrame(frames);
    ASSERT_GE(first, 0);
    EXPECT_EQ(countAtLevel(frames, 5000, first, first + 2205), 2205);
    EXPECT_EQ(firstSoundingFrame(frames, static_cast<std::size_t>(first + 2205)), -1);
    library.freeSample(sample);
}

TEST_F(SdlSoundTest, NullSampleAndMissingFileAreSilent) {
    openDisk();
    EXPECT_EQ(library.loadSample((dir / "absent.wav").string()), nullptr);
    library.play(nullptr, 100);
    library.freeSample(nullptr);
    pause(200);
    const auto frames = closeAndRead();
    EXPECT_GT(frames.size(), 2048u);
    EXPECT_EQ(firstSoundingFrame(frames), -1);
}

TEST_F(SdlSoundTest, FreeingASoundingSampleStopsIt) {
    openDisk();
    SampleHandle sample = library.loadSample(wav("long.wav", 3000, kRate).string());
    ASSERT_NE(sample, nullptr);
    library.play(sample, 100);
    pause(150);
    library.freeSample(sample);
    pause(300);
    const auto frames = closeAndRead();
    const long sounding = countAtLevel(frames, 3000);
    EXPECT_GT(sounding, 0);
    EXPECT_LT(sounding, kRate / 2);
}

TEST_F(SdlSoundTest, UnopenableDriverFallsBackToSilentOutputThatStillLoads) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    library.init(kRate, 64);
    EXPECT_FALSE(library.setOutput(SoundChoice::SoundServer));
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    SampleHandle sample = library.loadSample(wav("tone.wav", 1000, 100).string());
    EXPECT_NE(sample, nullptr);
    library.play(sample, 100);
    library.freeSample(sample);
    library.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlSoundTest, OutputChoosesItsDriversOrTheSilentFallback) {
    unsetenv("SDL_AUDIODRIVER");
    const struct {
        SoundChoice output;
        std::set<std::string> drivers;
    } cases[] = {
        {SoundChoice::Alsa, {"alsa"}},
        {SoundChoice::SoundServer, {"pipewire", "pulseaudio"}},
    };
    for (const auto& c : cases) {
        SdlSoundLibrary run;
        run.init(kRate, 64);
        const bool opened = run.setOutput(c.output);
        const std::string driver = SDL_GetCurrentAudioDriver();
        SCOPED_TRACE(std::string(soundChoiceEntry(c.output).caption) + " opened " + driver);
        if (opened) {
            EXPECT_EQ(c.drivers.count(driver), 1u);
        } else {
            EXPECT_EQ(driver, "dummy");
        }
        run.close();
    }
}

// The whole path: a handheld entering a ready mode plays the Start sample through the real library.
TEST_F(SdlSoundTest, EnteringAReadyModeWritesTheStartSampleAtThatMoment) {
    fs::create_directory(dir / "Sound");
    const std::pair<const char*, std::int16_t> samples[] = {
        {"Gameover", 1000}, {"Got", 2000},    {"Miss", 3000},
        {"Start", 5000},    {"Moveup", 6000}, {"Movedown", 7000},
    };
    for (const auto& [name, level] : samples) {
        wav(std::string("Sound/") + name + ".wav", level, 2205);
    }
    const fs::path previous = fs::current_path();
    fs::current_path(dir);

    Face face;
    ManualClock clock;
    MemoryTextStore store;
    Settings settings{store};
    RecordingDesktop desktop;
    SoundOutput sound{library, settings, desktop, clock};
    ScriptedRandom random;
    SettableLocalTime localTime;
    Handheld handheld{face, clock, settings, sound, random, localTime};

    sound.choose(SoundChoice::SoundServer);
    const bool opened = sound.openOutput();
    fs::current_path(previous);
    ASSERT_TRUE(opened);
    pause(200);
    const long mark = framesIn(output);
    handheld.setMode(ModeGameAReady);
    pause(300);
    sound.closeOutput();

    const auto frames = readLeftChannel(output);
    const long first = firstSoundingFrame(frames);
    ASSERT_GE(first, mark);
    // The mixer takes the sample at its next buffer; the file lags by what its writer still holds.
    EXPECT_LE(first - mark, 4 * 512 + 1024);
    ASSERT_GE(frames.size(), static_cast<std::size_t>(first + 2205));
    EXPECT_EQ(countAtLevel(frames, 5000, first, first + 2205), 2205);
    EXPECT_EQ(firstSoundingFrame(frames, static_cast<std::size_t>(first + 2205)), -1);
    EXPECT_TRUE(desktop.errors.empty());
}

} // namespace
} // namespace brelko::test
