#pragma once

#include "skin/config_writer.h"
#include "skin/segment_sheet.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace brelko::skin {

// The picture files of the full-screen layout, in the backdrop folder.
inline const QString kBackdropFile = "desk.jpg";
inline const QString kLogoFile = "logo.png";

// A finished picture and its file below the skin folder, as the 1x file is named.
using PictureOut = std::function<void(const QString& path, const QImage& picture)>;

// Draws every picture of the skin at a density, the LCD's segments at that density from the sheet: the
// device, its glass sheen, the segments, digits and pressed buttons, the backdrop and logo and the
// manual's pages, each handed to `out`. Gives the image sections of Config.ini, in skin pixels and so
// the same at every density, and the lit device at that density.
struct DrawnSkin {
    std::vector<ImageSection> sections;
    QImage litDevice;
};
DrawnSkin drawSkinPictures(const std::vector<SkinPicture>& segments, int density, const PictureOut& out);

} // namespace brelko::skin
