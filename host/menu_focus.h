#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace brelko {

// The row under the keyboard's focus in a menu of rows, of which some (separators, greyed items) take
// none. Moving past either end goes round to the other; at first no row has the focus.
class MenuFocus {
public:
    MenuFocus() = default;
    explicit MenuFocus(std::vector<bool> takesFocus) : takesFocus_(std::move(takesFocus)) {}

    std::optional<int> row() const { return row_; }
    // The next row down or up that takes the focus; from none, the first or the last.
    void down() { step(1); }
    void up() { step(-1); }
    void clear() { row_.reset(); }

private:
    void step(int by);

    std::vector<bool> takesFocus_;
    std::optional<int> row_;
};

} // namespace brelko
