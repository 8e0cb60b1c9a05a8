#pragma once

#include "libretro/png_decoder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace brelko {

struct DecodedBitmap {
    DecodedPixels picture; // opaque
    // A two-colour bitmap, whose transparency keys out white rather than its bottom-left pixel.
    bool twoColour = false;
};

// Decodes an uncompressed Windows bitmap's bytes: 1, 4, 8 bits with a palette, 24 or 32 bits, bottom-up
// or top-down. Nothing for another kind, a file cut short, or when allow refuses its size.
std::optional<DecodedBitmap> decodeBmp(std::span<const std::uint8_t> file,
                                       const std::function<bool(int width, int height)>& allow);

} // namespace brelko
