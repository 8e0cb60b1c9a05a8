#pragma once

#include <array>
#include <cstdint>

namespace brelko {

// The volumes the menus offer, in percent: small steps at the low end, where the ear tells them apart.
inline constexpr std::array<std::int32_t, 9> kVolumeSteps{0, 2, 5, 10, 20, 35, 50, 70, 100};

inline constexpr std::int32_t kFullVolume = 100;

// A stored volume outside 0..100 is garbled and plays at full volume, the default.
constexpr std::int32_t volumeFromStored(std::int32_t stored) {
    return stored >= 0 && stored <= kFullVolume ? stored : kFullVolume;
}

} // namespace brelko
