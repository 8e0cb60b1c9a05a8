#pragma once

#include <QImage>

namespace brelko {

// The about dialog's 116 x 160 picture: the team's emblem, our handheld over a workbench.
QImage aboutPicture();

} // namespace brelko
