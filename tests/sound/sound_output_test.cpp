#include "settings/stored_settings.h"
#include "sound/sound_output.h"
#include "tests/support/handheld_fixture.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_sound_library.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko::test {
namespace {

const std::vector<std::string> kFiles = {"Sound/Gameover.wav", "Sound/Got.wav",    "Sound/Miss.wav",
                                         "Sound/Start.wav",    "Sound/Moveup.wav", "Sound/Movedown.wav"};

struct SoundOutputTest : ::testing::Test {
    // The calls made, as "what arg" lines.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        for (const auto& call : library.calls) {
            lines.push_back(call.arg.empty() ? call.what : call.what + " " + call.arg);
        }
        return lines;
    }

    MemoryTextStore store;
    Settings settings{store};
    RecordingSoundLibrary library;
    RecordingDesktop desktop;
    SoundOutput sound{library, settings, desktop};
};

TEST_F(SoundOutputTest, OpenInitialisesSetsTheOutputAndLoadsTheSixSamplesInOrder) {
    for (const SoundChoice choice : {SoundChoice::SoundServer, SoundChoice::Alsa}) {
        RecordingSoundLibrary run;
        SoundOutput output{run, settings, desktop};
        output.choose(choice);
        EXPECT_TRUE(output.Snd_Open());
        ASSERT_EQ(run.calls.size(), 8u);
        EXPECT_EQ(run.calls[0].what, "init");
        EXPECT_EQ(run.calls[0].arg, "22050 64");
        EXPECT_EQ(run.calls[1].what, "setOutput");
        EXPECT_EQ(run.calls[1].arg, soundChoiceEntry(choice).caption);
        for (int i = 0; i < SampleCount; ++i) {
            EXPECT_EQ(run.calls[2 + i].what, "load");
            EXPECT_EQ(run.calls[2 + i].arg, kFiles[i]);
            EXPECT_EQ(RecordingSoundLibrary::fileOf(output.sample(static_cast<SampleId>(i))), kFiles[i]);
        }
    }
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_FALSE(desktop.terminated);
    EXPECT_EQ(store.writes, 0);
}

TEST_F(SoundOutputTest, PlayStartsTheGivenSampleOnlyWhileSoundIsEnabled) {
    sound.choose(SoundChoice::SoundServer);
    sound.Snd_Open();
    library.calls.clear();
    sound.Snd_Play(SampleStart);
    sound.Snd_Play(SampleMovedown);
    sound.Snd_Play(SampleStart);
    EXPECT_EQ(library.played(),
              (std::vector<std::string>{"Sound/Start.wav", "Sound/Movedown.wav", "Sound/Start.wav"}));
    sound.choose(SoundChoice::NoSound);
    sound.Snd_Play(SampleGot);
    EXPECT_EQ(library.played().size(), 3u);
}

TEST_F(SoundOutputTest, NoSoundMakesNoCallUntilCloseThenFreesSixNullsAndCloses) {
    for (int id = 0; id < SampleCount; ++id) {
        sound.Snd_Play(static_cast<SampleId>(id));
    }
    EXPECT_TRUE(library.calls.empty());
    sound.Snd_Close();
    EXPECT_EQ(calls(), (std::vector<std::string>{"free", "free", "free", "free", "free", "free", "close"}));
}

TEST_F(SoundOutputTest, NoSoundStaysSilentThroughAWholeGame) {
    // The same game with sound on shows which sounds the silent run would have made.
    for (const bool enabled : {true, false}) {
        HandheldFixture run;
        if (enabled) {
            run.enableSound();
        }
        run.enterMode(ModeGameAReady);
        run.clock.advance(120000);
        SCOPED_TRACE(enabled ? "sound on" : "no sound");
        EXPECT_EQ(run.handheld.state().CurrentMode, ModeTime1);
        const auto played = run.played();
        for (const char* file : {"Sound/Start.wav", "Sound/Miss.wav", "Sound/Gameover.wav"}) {
            EXPECT_EQ(std::count(played.begin(), played.end(), std::string(file)) > 0, enabled) << file;
        }
        if (!enabled) {
            EXPECT_TRUE(run.soundLibrary.calls.empty());
        }
    }
}

TEST_F(SoundOutputTest, CloseFreesTheSamplesInTableOrderThenClosesTheLibrary) {
    sound.choose(SoundChoice::Alsa);
    sound.Snd_Open();
    library.calls.clear();
    sound.Snd_Close();
    std::vector<std::string> expected;
    for (const std::string& file : kFiles) {
        expected.push_back("free " + file);
    }
    expected.push_back("close");
    EXPECT_EQ(calls(), expected);
}

TEST_F(SoundOutputTest, MissingFirstSampleReportsOnceWritesTheResetAndTerminates) {
    const std::vector<std::vector<std::string>> missingSets = {
        kFiles,                 // no Sound folder at all
        {"Sound/Gameover.wav"}, // only the first sample
    };
    for (const auto& missing : missingSets) {
        MemoryTextStore runStore;
        Settings runSettings{runStore};
        RecordingSoundLibrary runLibrary;
        RecordingDesktop runDesktop;
        runLibrary.missing.insert(missing.begin(), missing.end());
        runStore.values[setting::SoundMode.key] = "2";
        runStore.values[setting::SplashScreen.key] = "0";
        SoundOutput output{runLibrary, runSettings, runDesktop};
        output.choose(SoundChoice::SoundServer);

        EXPECT_FALSE(output.Snd_Open());
        EXPECT_EQ(runDesktop.errors,
                  std::vector<std::string>{"Sound folder unproperly installed. Please reinstall the game."});
        EXPECT_EQ(runSettings.read(setting::SoundMode, 0), -1);
        EXPECT_TRUE(runSettings.read(setting::SplashScreen, false));
        EXPECT_EQ(runStore.writes, 2);
        EXPECT_TRUE(runDesktop.terminated);
        // Every sample was still asked for, in order.
        EXPECT_EQ(runLibrary.calls.size(), 8u);
    }
}

TEST_F(SoundOutputTest, OnlyGotMissingRunsOnAndItsPlaysAreSilent) {
    library.missing.insert("Sound/Got.wav");
    sound.choose(SoundChoice::SoundServer);
    EXPECT_TRUE(sound.Snd_Open());
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_FALSE(desktop.terminated);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(sound.sample(SampleGot), nullptr);
    library.calls.clear();
    sound.Snd_Play(SampleGot);
    sound.Snd_Play(SampleMiss);
    // The null handle reaches the library, whose duty is to play it as silence.
    EXPECT_EQ(library.played(), (std::vector<std::string>{"", "Sound/Miss.wav"}));
}

} // namespace
} // namespace brelko::test
