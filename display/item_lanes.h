#pragma once

#include <array>
#include <cstddef>

namespace brelko {

inline constexpr int kLaneCount = 2;
inline constexpr int kLaneLength = 10;

// A value for each cell of the LCD's two rows of items, held 0-based. A cell is named as the LCD names
// it, row 1..2 and column 1..10 (the numbers in the item images' names and in kStations); at() and lane()
// are where those numbers become places in the table.
template <typename T> struct ItemLaneTable {
    using Lane = std::array<T, kLaneLength>;
    std::array<Lane, kLaneCount> lanes{};

    T& at(int row, int column) { return lane(row)[static_cast<std::size_t>(column - 1)]; }
    const T& at(int row, int column) const { return lane(row)[static_cast<std::size_t>(column - 1)]; }
    Lane& lane(int row) { return lanes[static_cast<std::size_t>(row - 1)]; }
    const Lane& lane(int row) const { return lanes[static_cast<std::size_t>(row - 1)]; }
};

} // namespace brelko
