#pragma once

#include "platform/desktop.h"
#include "settings/settings.h"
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

    bool SoundEnabled = false;
    std::array<SampleHandle, SampleCount> SampleTable{};

    bool Snd_Open(int outputType);
    void Snd_Play(SampleHandle sample);
    void Snd_Play(SampleId id) { Snd_Play(SampleTable[id]); }
    void Snd_Close();

private:
    SoundLibrary& library_;
    Settings& settings_;
    Desktop& desktop_;
};

} // namespace brelko
