#pragma once

#include "platform/shown_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace brelko {

// The sound output the player chooses, in the order of the splash dialog's list.
enum class SoundChoice { SoundServer, Alsa, NoSound };

// What a choice stands for: its value in the settings file, its caption in the lists, and the SDL audio
// drivers that open it, tried in order.
struct SoundChoiceEntry {
    SoundChoice choice;
    std::int32_t stored;
    const char* caption;
    std::span<const char* const> drivers;
};

namespace sound_drivers {
inline constexpr std::array<const char*, 2> kServer{"pipewire", "pulseaudio"};
inline constexpr std::array<const char*, 1> kAlsa{"alsa"};
} // namespace sound_drivers

// Every choice, in list order; the stored value is the position in the list.
inline constexpr std::array<SoundChoiceEntry, 3> kSoundChoices{{
    {SoundChoice::SoundServer, 0, shownText("Desktop sound server"), sound_drivers::kServer},
    {SoundChoice::Alsa, 1, "ALSA", sound_drivers::kAlsa},
    {SoundChoice::NoSound, 2, shownText("(no sound)"), {}},
}};

constexpr const SoundChoiceEntry& soundChoiceEntry(SoundChoice choice) {
    return kSoundChoices[static_cast<std::size_t>(choice)];
}

// The choice a stored value names; none for a value outside the list (-1: nothing chosen yet).
constexpr std::optional<SoundChoice> storedSoundChoice(std::int32_t stored) {
    for (const SoundChoiceEntry& entry : kSoundChoices) {
        if (entry.stored == stored) {
            return entry.choice;
        }
    }
    return std::nullopt;
}

} // namespace brelko
