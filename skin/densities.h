#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace brelko::skin {

// Every picture of the skin is drawn at these densities, 1 to 4 screen pixels per skin pixel, from the
// same drawing code: a picture's canvas at density N has N times its size and a device pixel ratio of N,
// so a painter on it draws in the skin's pixels and every position and size stays as at 1x.
inline constexpr int kDensities[] = {1, 2, 3, 4};
inline constexpr int kMaxDensity = 4;

// A transparent (or, for an opaque format, unfilled) canvas of `size` skin pixels at a density.
QImage densityCanvas(QSize size, int density, QImage::Format format);

// Narrows the antialiased edges of ink drawn at a density above 1 to about half a pixel, so that a
// picture enlarged further on a large screen keeps a crisp edge: every pixel's alpha is pushed away from
// one half, its colour kept. Pixels fully clear or fully opaque stay as they are.
void sharpenEdges(QImage& image);

// The file that holds a picture at a density: NAME@Nx.EXT beside NAME.EXT (a path with an extension), the 1x
// file itself at density
// 1. A bitmap is written as PNG at the higher densities, whose uncompressed pixels would be 4 to 16 times
// as large.
QString densityFileName(const QString& path, int density);

} // namespace brelko::skin
