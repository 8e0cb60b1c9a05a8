#pragma once

#include "display/picture.h"

#include <string>

namespace brelko {

// A skin may bring each picture NAME.EXT at higher densities too: NAME@2x.EXT, NAME@3x.EXT and NAME@4x.EXT
// (or NAME@2x.png and so on), 2, 3 or 4 times its size. Positions stay in the skin's pixels whatever the
// density.
inline constexpr int kMaxPictureDensity = 4;

// The density a face drawn at that many screen pixels per skin pixel is composed at: rounded up, from 1
// to kMaxPictureDensity.
int pictureDensity(double screenPixelsPerSkinPixel);

// The density a picture stretched over a width and a height in device pixels needs, at most density:
// enough of its pixels for every device pixel on both sides, by the size the header of its 1x file at path
// gives (density itself when it gives none). At density 1 nothing is looked at.
int stretchedDensity(PictureLoader& loader, const std::string& path, double width, double height,
                     int density);

// The name of the file that serves path at a density: NAME@2x.EXT beside NAME.EXT, or NAME@2x.png.
std::string densityFileName(const std::string& path, int density, bool png);

// The picture of the file at path for a density: from the density's own file where the skin brings one
// (NAME@Nx.EXT, else NAME@Nx.png) of exactly density times the size of the file at path, else from that
// file itself. A density file of another size is passed over with one line on standard error naming it.
// Null when the file at path is missing or does not decode. Only the file used is decoded; at density 1
// nothing else is looked at.
PictureRef loadPictureAt(PictureLoader& loader, const std::string& path, bool transparent, int density);

} // namespace brelko
