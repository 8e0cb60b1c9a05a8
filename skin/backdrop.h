#pragma once

#include <QImage>

namespace brelko::skin {

// The full-screen backdrop at a density: a desk by a window in the late afternoon, 1280 x 960 at 1x.
QImage backdropPicture(int density);

// The logo for a corner of the full screen at a density, with alpha.
QImage logoPicture(int density);

} // namespace brelko::skin
