#pragma once

#include <QRect>
#include <vector>

namespace brelko::test {

// A screen of Qt's offscreen platform: its place and size as its configuration file gives them, and its
// scale factor.
struct OffscreenScreen {
    QRect geometry;
    double ratio = 1;
};

// Tells the offscreen platform of these screens, named A, B, ... in order, the first the primary one; called
// before the application exists. Their layout goes into a file in a temporary folder that lasts as long as
// the binary, named in QT_QPA_PLATFORM. False when the file cannot be written.
bool useOffscreenScreens(const std::vector<OffscreenScreen>& screens);

} // namespace brelko::test
