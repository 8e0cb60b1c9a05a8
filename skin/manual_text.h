#pragma once

#include <array>

namespace brelko::skin {

// A manual page's heading and its body as simple HTML.
struct ManualPageText {
    const char* heading;
    const char* body;
};

const std::array<ManualPageText, 8>& manualText();

} // namespace brelko::skin
