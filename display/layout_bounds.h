#pragma once

#include "display/face.h"

#include <cstdint>

namespace brelko {

// The largest side the skin loaders give a window from Config.ini. The shell composes the window in
// one picture of 4 bytes a pixel, so this keeps it within the 256 MiB a single decoded picture may take.
constexpr int kMaxClientSide = 8192;

// The largest window the shell makes, in device pixels, so after the desktop's scale factor: no side
// longer than kMaxDeviceSide and no more pixels than an 8K screen shows. The window's pictures (the
// composed face scaled to the window and the window system's copy) then stay within a few hundred MiB
// whatever the skin asks and whatever the factor.
constexpr int kMaxDeviceSide = 8192;
constexpr std::int64_t kMaxDevicePixels = std::int64_t{7680} * 4320;

// The zoom, at most `wanted`, at which a face of width by height skin pixels shown at deviceScale device
// pixels a pixel keeps its window within the bounds above.
double boundedZoom(double wanted, int width, int height, double deviceScale);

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
