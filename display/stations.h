#pragma once

#include <array>

namespace brelko {

// A place on the LCD where the hero stands and items are caught or missed.
struct Station {
    int row;
    int column;
};

// The four stations NW, NE, SW and SE, in the order of the direction buttons, of the miss check and of
// missStation (1..4).
inline constexpr std::array<Station, 4> kStations{{{1, 4}, {1, 7}, {2, 4}, {2, 7}}};

// The station of a missStation number 1..4.
constexpr Station stationOf(int missStation) {
    return kStations[static_cast<std::size_t>(missStation - 1)];
}

} // namespace brelko
