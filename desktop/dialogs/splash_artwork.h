#pragma once

#include <QImage>

namespace brelko {

// The splash dialog's pictures, drawn in code.

// 460 x 420: dark blue rows 0..51, medium blue 52..219, white 220..379, dark blue 380..419.
QImage splashBackground();

// The retail box of our handheld, with a transparent surround; at most 460 x 160.
QImage boxPicture();

// 107 x 30 with transparent corners: the blue Play button, or its grey disabled twin.
QImage playButtonPicture(bool enabled);

// 107 x 30 with transparent corners: the donation badge.
QImage donationBadgePicture();

} // namespace brelko
