#pragma once

#include "platform/desktop.h"
#include "platform/timer.h"
#include "settings/settings.h"
#include "sound/sound_choice.h"
#include "sound/sound_library.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace brelko {

enum SampleId : int {
    SampleGameover = 0,
    SampleGot,
    SampleMiss,
    SampleStart,
    SampleMoveup,
    SampleMovedown,
    SampleCount
};

// The file of a sample, relative to the current directory, as the sound output opens it.
const char* sampleFile(SampleId id);

// The program's only contact with the sound library. It plays at the stored volume unless muted, both
// followed from their settings, and lets go of the device while nothing has sounded for a while.
class SoundOutput {
public:
    SoundOutput(SoundLibrary& library, Settings& settings, Desktop& desktop, TimerFactory& timers);
    // Frees the samples a run that ends without closeOutput still holds; the library outlives this.
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // The output chosen for this run; sound is on for every choice but NoSound, which is also the choice
    // until one is made.
    void choose(SoundChoice choice) { choice_ = choice; }
    SoundChoice choice() const { return choice_; }
    bool enabled() const { return choice_ != SoundChoice::NoSound; }
    // The chosen output's device is open and takes plays.
    bool opened() const { return opened_; }
    // A folder whose Sound/ lends a sample the data folder lacks (the program's own, for a skin given
    // with --skin that brings only pictures); none until given.
    void lendFrom(std::filesystem::path folder) { lendingFolder_ = std::move(folder); }

    // The loaded sample, null when its file could not be loaded or nothing is open.
    SampleHandle sample(SampleId id) const { return samples_[id]; }

    // Reads the volume and the mute, once the settings can be read; both follow their settings' writes.
    void readSettings();
    // The volume in percent and the mute, as their settings hold them.
    std::int32_t volume() const { return volume_; }
    bool muted() const { return muted_; }

    // Opens the chosen output and loads the six samples. Samples that cannot be loaded end the program
    // through the error box of a missing Sound folder (false); an output that cannot be opened is named
    // in an error box and the game goes on without sound.
    bool openOutput();
    void playSample(SampleId id);
    void closeOutput();

    // Closes what is open and opens the new choice, as at start-up.
    bool switchTo(SoundChoice choice);

    // The device and the samples take milliseconds the handheld's first frame need not wait for: while
    // held, an open is kept for when the hold ends, and so is its error path.
    void holdOpening() { holding_ = true; }
    void endHold();
    // openOutput now, or at the end of the hold; false when it ran now and failed.
    bool openWhenReady();

private:
    void wake();
    void idleTimer();
    std::string samplePath(const char* file) const;

    SoundLibrary& library_;
    Settings& settings_;
    Desktop& desktop_;
    SoundChoice choice_ = SoundChoice::NoSound;
    bool opened_ = false;
    bool asleep_ = false;
    bool holding_ = false;
    bool openHeld_ = false;
    std::int32_t volume_ = setting::Volume.fallback;
    bool muted_ = setting::Muted.fallback;
    std::filesystem::path lendingFolder_;
    std::array<SampleHandle, SampleCount> samples_{};
    std::unique_ptr<Timer> idle_;
    Settings::Subscription volumeFollows_;
    Settings::Subscription mutedFollows_;
};

} // namespace brelko
