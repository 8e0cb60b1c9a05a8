#pragma once

#include <QByteArray>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

namespace brelko::skin {

// One [ImageN] section: the image's name, its picture file in the skin folder (none for "nil") and
// its rectangle.
struct ImageSection {
    std::string name;
    std::optional<std::string> file;
    QRect rect;
};

// What the full-screen layout shows besides the device.
struct FullscreenLayout {
    std::string backdropFile;
    std::string logoFile;
};

// The text of Config.ini with every image section in the order of the skin image table; empty when an
// image of the table has no section among the given ones.
QByteArray configText(const std::vector<ImageSection>& images, const FullscreenLayout& fullscreen);

} // namespace brelko::skin
