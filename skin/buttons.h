#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>
#include <vector>

namespace brelko::skin {

// A button moulded into the body: its name as in btn_<name>_top, the rectangle of its click area and
// of its pressed picture, and whether it has a pressed picture at all (SET has none).
struct DeviceButton {
    std::string name;
    QRect rect;
    bool round;
    bool pressable;
};

const std::vector<DeviceButton>& deviceButtons();

// The picture of a button, released or pressed, the size of its rectangle at a density, with a round alpha
// outline.
QImage buttonPicture(const DeviceButton& button, bool pressed, int density);

} // namespace brelko::skin
