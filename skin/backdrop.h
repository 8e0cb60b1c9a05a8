#pragma once

#include <QImage>

namespace brelko::skin {

// The full-screen backdrop: a desk by a window in the late afternoon, 1280 x 960.
QImage backdropPicture();

// The logo for a corner of the full screen, with alpha.
QImage logoPicture();

} // namespace brelko::skin
