#include "host/manual_clock.h"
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
    ManualClock clock;
    SoundOutput sound{library, settings, desktop, clock};
};

TEST_F(SoundOutputTest, OpenInitialisesSetsTheOutputAndLoadsTheSixSamplesInOrder) {
    for (const SoundChoice choice : {SoundChoice::SoundServer, SoundChoice::Alsa}) {
        RecordingSoundLibrary run;
        SoundOutput output{run, settings, desktop, clock};
        output.choose(choice);
        EXPECT_TRUE(output.openOutput());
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
    sound.openOutput();
    library.calls.clear();
    sound.playSample(SampleStart);
    sound.playSample(SampleMovedown);
    sound.playSample(SampleStart);
    EXPECT_EQ(library.played(),
              (std::vector<std::string>{"Sound/Start.wav", "Sound/Movedown.wav", "Sound/Start.wav"}));
    sound.choose(SoundChoice::NoSound);
    sound.playSample(SampleGot);
    EXPECT_EQ(library.played().size(), 3u);
}

TEST_F(SoundOutputTest, NoSoundMakesNoCallUntilCloseThenFreesSixNullsAndCloses) {
    for (int id = 0; id < SampleCount; ++id) {
        sound.playSample(static_cast<SampleId>(id));
    }
    EXPECT_TRUE(library.calls.empty());
    sound.closeOutput();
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
        EXPECT_EQ(run.handheld.state().currentMode, ModeTime1);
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
    sound.openOutput();
    library.calls.clear();
    sound.closeOutput();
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
        SoundOutput output{runLibrary, runSettings, runDesktop, clock};
        output.choose(SoundChoice::SoundServer);

        EXPECT_FALSE(output.openOutput());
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
    EXPECT_TRUE(sound.openOutput());
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_FALSE(desktop.terminated);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(sound.sample(SampleGot), nullptr);
    library.calls.clear();
    sound.playSample(SampleGot);
    sound.playSample(SampleMiss);
    // The null handle reaches the library, whose duty is to play it as silence.
    EXPECT_EQ(library.played(), (std::vector<std::string>{"", "Sound/Miss.wav"}));
}

TEST_F(SoundOutputTest, StoredVolumeAndMuteSetEveryPlayGarbledValuesTakeTheDefaults) {
    const struct {
        const char* volume; // null: not stored
        const char* muted;
        int played; // the play's volume, 0 for no play at all
    } cases[] = {
        {nullptr, nullptr, 100}, {"35", nullptr, 35},  {"2", "0", 2},
        {"0", nullptr, 0},       {"50", "1", 0},       {"loud", nullptr, 100},
        {"101", nullptr, 100},   {"-5", nullptr, 100}, {"70", "maybe", 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.volume ? c.volume : "-") + " / " + (c.muted ? c.muted : "-"));
        MemoryTextStore runStore;
        if (c.volume) {
            runStore.values[setting::Volume.key] = c.volume;
        }
        if (c.muted) {
            runStore.values[setting::Muted.key] = c.muted;
        }
        Settings runSettings{runStore};
        RecordingSoundLibrary run;
        SoundOutput output{run, runSettings, desktop, clock};
        output.readSettings();
        output.choose(SoundChoice::SoundServer);
        ASSERT_TRUE(output.openOutput());
        output.playSample(SampleGot);
        const auto plays = run.callsOf("play");
        if (c.played == 0) {
            EXPECT_TRUE(plays.empty());
        } else {
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].volume, c.played);
        }
        EXPECT_EQ(runStore.writes, 0);
    }
}

TEST_F(SoundOutputTest, VolumeAndMuteFollowTheirSettingsFromTheNextPlayWithoutReopening) {
    sound.choose(SoundChoice::SoundServer);
    ASSERT_TRUE(sound.openOutput());
    library.calls.clear();
    sound.playSample(SampleStart);
    settings.write(setting::Volume, 20);
    sound.playSample(SampleGot);
    settings.write(setting::Muted, true);
    sound.playSample(SampleMiss);
    settings.write(setting::Volume, 5);
    sound.playSample(SampleMiss);
    settings.write(setting::Muted, false);
    sound.playSample(SampleMoveup);
    std::vector<std::string> played;
    for (const auto& call : library.calls) {
        ASSERT_EQ(call.what, "play") << "the device is neither closed nor opened again";
        played.push_back(call.arg + " " + std::to_string(call.volume));
    }
    EXPECT_EQ(played,
              (std::vector<std::string>{"Sound/Start.wav 100", "Sound/Got.wav 20", "Sound/Moveup.wav 5"}));
    EXPECT_EQ(sound.volume(), 5);
    EXPECT_FALSE(sound.muted());
}

// The device is let go 3 s after the last play once nothing sounds, and taken back by the next play,
// before that play reaches it.
TEST_F(SoundOutputTest, AnIdleDeviceIsSuspendedAndTheNextPlayResumesIt) {
    library.now = [this] { return clock.now(); };
    sound.choose(SoundChoice::SoundServer);
    ASSERT_TRUE(sound.openOutput());
    library.calls.clear();
    clock.advance(3000);
    ASSERT_EQ(calls(), std::vector<std::string>{"suspend"}) << "an open device that never played sleeps too";
    EXPECT_EQ(library.calls[0].at, 3000);

    library.calls.clear();
    sound.playSample(SampleGameover);
    clock.advance(3000);
    // Still sounding at the first look: the device stays, and is looked at again 3 s later.
    library.soundingEnds();
    clock.advance(500);
    sound.playSample(SampleGot);
    library.soundingEnds();
    clock.advance(2999);
    EXPECT_EQ(calls(), (std::vector<std::string>{"resume", "play Sound/Gameover.wav", "play Sound/Got.wav"}));
    clock.advance(1);
    ASSERT_EQ(library.calls.back().what, "suspend");
    EXPECT_EQ(library.calls.back().at, 3000 + 3500 + 3000);

    // Muted plays and plays of a sample that did not load leave it asleep.
    library.calls.clear();
    library.missing.insert("Sound/Got.wav");
    settings.write(setting::Muted, true);
    sound.playSample(SampleStart);
    clock.advance(10000);
    EXPECT_TRUE(library.calls.empty());
}

TEST_F(SoundOutputTest, GameTicksKeepTheDeviceAwakeAndTheClockLetsItSleep) {
    HandheldFixture run;
    run.soundLibrary.endsAtOnce = true;
    run.enableSound();
    run.enterMode(ModeGameAReady);
    run.clock.advance(60000);
    // Every tick plays, so the game never waits 3 s for a sound.
    const auto suspends = run.soundLibrary.callsOf("suspend");
    ASSERT_FALSE(suspends.empty());
    const auto plays = run.soundLibrary.callsOf("play");
    for (const auto& suspend : suspends) {
        EXPECT_GT(suspend.at, plays.back().at) << "asleep at " << suspend.at << " during the game";
    }
}

TEST_F(SoundOutputTest, AnOutputThatCannotBeOpenedIsNamedAndTheGameGoesOnSilent) {
    library.unopenable.insert(SoundChoice::Alsa);
    sound.choose(SoundChoice::Alsa);
    EXPECT_TRUE(sound.openOutput());
    EXPECT_EQ(desktop.errors,
              std::vector<std::string>{"The sound output \"ALSA\" cannot be opened. The game goes "
                                       "on without sound; another output can be chosen in the "
                                       "menu."});
    EXPECT_FALSE(desktop.terminated);
    EXPECT_EQ(store.writes, 0) << "the choice stays for the next start";
    EXPECT_FALSE(sound.opened());
    EXPECT_EQ(sound.sample(SampleGameover), nullptr);
    EXPECT_EQ(library.calls.back().what, "close");
    library.calls.clear();
    sound.playSample(SampleStart);
    clock.advance(10000);
    EXPECT_TRUE(library.calls.empty());
}

TEST_F(SoundOutputTest, SwitchingTheOutputClosesTheDeviceAndOpensTheNewChoice) {
    sound.choose(SoundChoice::SoundServer);
    ASSERT_TRUE(sound.openOutput());
    library.calls.clear();
    EXPECT_TRUE(sound.switchTo(SoundChoice::Alsa));
    std::vector<std::string> expected(SampleCount, "");
    for (int i = 0; i < SampleCount; ++i) {
        expected[i] = "free " + kFiles[i];
    }
    expected.insert(expected.end(), {"close", "init 22050 64", "setOutput ALSA"});
    for (const std::string& file : kFiles) {
        expected.push_back("load " + file);
    }
    EXPECT_EQ(calls(), expected);
    sound.playSample(SampleStart);
    EXPECT_EQ(library.played().back(), "Sound/Start.wav");

    library.calls.clear();
    EXPECT_TRUE(sound.switchTo(SoundChoice::NoSound));
    EXPECT_FALSE(sound.enabled());
    sound.playSample(SampleStart);
    EXPECT_EQ(library.calls.back().what, "close");
    EXPECT_TRUE(library.played().empty());

    // From no sound the new output opens as at start-up, with its error path.
    library.missing.insert("Sound/Gameover.wav");
    EXPECT_FALSE(sound.switchTo(SoundChoice::SoundServer));
    EXPECT_TRUE(desktop.terminated);
    EXPECT_EQ(settings.read(setting::SoundMode), -1);
}

// At start-up the open waits for the first frame; its error path runs then, and only an open asked for
// during the hold is made at its end.
TEST_F(SoundOutputTest, AnOpenAskedDuringTheHoldIsMadeAtItsEndWithItsErrorPath) {
    for (const bool samplesThere : {true, false}) {
        SCOPED_TRACE(samplesThere ? "samples" : "no samples");
        MemoryTextStore runStore;
        Settings runSettings{runStore};
        RecordingSoundLibrary run;
        RecordingDesktop runDesktop;
        if (!samplesThere) {
            run.missing.insert("Sound/Gameover.wav");
        }
        SoundOutput output{run, runSettings, runDesktop, clock};
        output.holdOpening();
        output.choose(SoundChoice::SoundServer);
        EXPECT_TRUE(output.openWhenReady());
        EXPECT_TRUE(run.calls.empty());
        EXPECT_TRUE(runDesktop.errors.empty());
        output.endHold();
        EXPECT_EQ(run.calls.size(), 8u);
        EXPECT_EQ(output.opened(), samplesThere);
        EXPECT_EQ(runDesktop.terminated, !samplesThere);
        EXPECT_EQ(runDesktop.errors.size(), samplesThere ? 0u : 1u);
        // After the hold an open is made at once.
        output.closeOutput();
        run.calls.clear();
        EXPECT_EQ(output.openWhenReady(), samplesThere);
        EXPECT_EQ(run.calls.size(), 8u);
    }
    // A hold that ends with nothing asked, or with no sound chosen, opens nothing.
    for (const SoundChoice choice : {SoundChoice::SoundServer, SoundChoice::NoSound}) {
        RecordingSoundLibrary run;
        SoundOutput output{run, settings, desktop, clock};
        output.holdOpening();
        output.choose(choice);
        if (choice == SoundChoice::NoSound) {
            output.openWhenReady();
        }
        output.endHold();
        EXPECT_TRUE(run.calls.empty());
    }
}

} // namespace
} // namespace brelko::test
