#pragma once

#include "display/face.h"

#include <cstdint>

namespace brelko {

// The largest side the skin loaders give a window from Config.ini. The shell composes the window in
// one picture of 4 bytes a pixel, so this keeps it within the 256 MiB a single decoded picture may take.
constexpr int kMaxClientSide = 8192;

// Every edge of an image rectangle lies within -kMaxEdge..kMaxEdge. The shell paints with integer
// rectangles whose right and bottom edges it computes; this keeps that arithmetic, and the painter's
// fixed-point coordinates, far from overflowing, while every window stays well inside the range.
constexpr int kMaxEdge = 1 << 22;

// A configured window side held within 0..kMaxClientSide.
int boundedClientSide(std::int32_t side);

// The rectangle from left, top, width and height as configured (offsets already added, so the sums
// may exceed 32 bits): each edge is held within the range above, and a negative size becomes 0.
Rect boundedRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

} // namespace brelko
