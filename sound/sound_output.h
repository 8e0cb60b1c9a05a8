#pragma once

#include "platform/desktop.h"
#include "settings/settings.h"
#include "sound/sound_choice.h"
#include "sound/sound_library.h"

#include <array>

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

// The program's only contact with the sound library.
class SoundOutput {
public:
    SoundOutput(SoundLibrary& library, Settings& settings, Desktop& desktop)
        : library_(library), settings_(settings), desktop_(desktop) {}

    // The output chosen for this run; sound is on for every choice but NoSound, which is also the choice
    // until one is made.
    void choose(SoundChoice choice) { choice_ = choice; }
    SoundChoice choice() const { return choice_; }
    bool enabled() const { return choice_ != SoundChoice::NoSound; }

    // The loaded sample, null when its file could not be loaded or nothing is open.
    SampleHandle sample(SampleId id) const { return SampleTable[id]; }

    // Opens the chosen output and loads the six samples.
    bool Snd_Open();
    void Snd_Play(SampleId id);
    void Snd_Close();

private:
    SoundLibrary& library_;
    Settings& settings_;
    Desktop& desktop_;
    SoundChoice choice_ = SoundChoice::NoSound;
    std::array<SampleHandle, SampleCount> SampleTable{};
};

} // namespace brelko
