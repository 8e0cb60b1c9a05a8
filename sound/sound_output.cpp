#include "sound/sound_output.h"

#include "platform/case_blind_path.h"
#include "platform/regular_file.h"
#include "platform/shown_text.h"
#include "sound/volume.h"

#include <string>
#include <utility>

namespace brelko {

namespace {

constexpr int kMixRate = 22050;
constexpr int kMaxChannels = 64;

// How long the device stays open after the last play, and how often it is looked at again while a
// sample still sounds: longer than the game's rhythm and its longest sample, so a game never lets it go.
constexpr int kIdleMs = 3000;

// The six sample files in samples_ order, relative to the current directory; each is found in
// whatever case its folder and name have on the disk.
constexpr const char* kSampleFiles[SampleCount] = {
    "Sound/Gameover.wav", "Sound/Got.wav",    "Sound/Miss.wav",
    "Sound/Start.wav",    "Sound/Moveup.wav", "Sound/Movedown.wav",
};

} // namespace

const char* sampleFile(SampleId id) {
    return kSampleFiles[id];
}

SoundOutput::SoundOutput(SoundLibrary& library, Settings& settings, Desktop& desktop, TimerFactory& timers)
    : library_(library), settings_(settings), desktop_(desktop), idle_(timers.createTimer()) {
    idle_->setInterval(kIdleMs);
    idle_->onTimer = [this] { idleTimer(); };
    volumeFollows_ = settings_.onChange<std::int32_t>(
        setting::Volume, [this](std::int32_t volume) { volume_ = volumeFromStored(volume); });
    mutedFollows_ = settings_.onChange<bool>(setting::Muted, [this](bool muted) { muted_ = muted; });
}

SoundOutput::~SoundOutput() {
    for (const SampleHandle sample : samples_) {
        library_.freeSample(sample);
    }
}

// The sample in the data folder, else the one of the lending folder; a name that is no regular file in
// either stays as written, so it loads as no sample.
std::string SoundOutput::samplePath(const char* file) const {
    std::string own = caseBlindPath(file);
    if (isRegularFile(own) || lendingFolder_.empty()) {
        return own;
    }
    const std::string lent = caseBlindPath((lendingFolder_ / file).string());
    return isRegularFile(lent) ? lent : own;
}

void SoundOutput::readSettings() {
    volume_ = volumeFromStored(settings_.read(setting::Volume));
    muted_ = settings_.read(setting::Muted);
}

bool SoundOutput::openOutput() {
    library_.init(kMixRate, kMaxChannels);
    const bool deviceOpened = library_.setOutput(choice_);
    for (int i = 0; i < SampleCount; ++i) {
        samples_[i] = library_.loadSample(samplePath(kSampleFiles[i]));
    }
    if (samples_[SampleGameover] == nullptr) {
        desktop_.showError(shownText("Sound folder unproperly installed. Please reinstall the game."));
        settings_.write(setting::SoundMode, -1);
        settings_.write(setting::SplashScreen, true);
        desktop_.requestTermination();
        return false;
    }
    if (!deviceOpened) {
        closeOutput();
        desktop_.showError(std::string("The sound output \"") + soundChoiceEntry(choice_).caption +
                           "\" cannot be opened. The game goes on without sound; another output can be "
                           "chosen in the menu.");
        return true;
    }
    opened_ = true;
    idle_->setEnabled(true);
    return true;
}

void SoundOutput::playSample(SampleId id) {
    if (!enabled() || !opened_ || muted_ || volume_ == 0) {
        return;
    }
    const SampleHandle sample = samples_[id];
    if (sample != nullptr) {
        wake();
    }
    library_.play(sample, volume_);
}

void SoundOutput::closeOutput() {
    for (SampleHandle& sample : samples_) {
        library_.freeSample(sample);
        sample = nullptr;
    }
    library_.close();
    idle_->setEnabled(false);
    opened_ = false;
    asleep_ = false;
}

bool SoundOutput::switchTo(SoundChoice choice) {
    if (opened_) {
        closeOutput();
    }
    choose(choice);
    return !enabled() || openOutput();
}

bool SoundOutput::openWhenReady() {
    if (holding_) {
        openHeld_ = true;
        return true;
    }
    return openOutput();
}

void SoundOutput::endHold() {
    holding_ = false;
    if (std::exchange(openHeld_, false) && enabled()) {
        openOutput();
    }
}

// Takes the device back if it was let go, and counts the idle time from this play.
void SoundOutput::wake() {
    if (asleep_) {
        library_.resume();
        asleep_ = false;
    }
    idle_->setEnabled(false);
    idle_->setEnabled(true);
}

void SoundOutput::idleTimer() {
    if (library_.playing()) {
        return;
    }
    idle_->setEnabled(false);
    library_.suspend();
    asleep_ = true;
}

} // namespace brelko
