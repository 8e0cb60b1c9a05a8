#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace brelko {

struct DecodedPixels {
    int width = 0;
    int height = 0;
    // Rows top to bottom of 0xAARRGGBB, not premultiplied.
    std::vector<std::uint32_t> pixels;
};

// Decodes a PNG file's bytes: every colour type and bit depth of the format, palettes and their
// transparency, a grey or colour key, not interlaced. Nothing for a file that is not a whole, undamaged
// PNG of that kind (every chunk's checksum is checked), for an interlaced one, or when allow(width,
// height) refuses its size before anything is allocated for its pixels.
std::optional<DecodedPixels> decodePng(std::span<const std::uint8_t> file,
                                       const std::function<bool(int width, int height)>& allow);

} // namespace brelko
