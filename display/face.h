#pragma once

#include "display/image_id.h"
#include "display/picture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace brelko {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Widened so that rectangles near the integer limits cannot overflow.
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < std::int64_t{left} + width && y < std::int64_t{top} + height;
    }
    bool operator==(const Rect&) const = default;
};

enum class Cursor { Arrow, HandPoint, Help };

// What a mouse press on an image does.
enum class MouseRole {
    None,
    Drag,       // window dragging
    Button,     // one of the seven device buttons
    SetButton,  // the SET button: help cursor, window dragging
    MenuButton, // opens the in-window game menu
};

struct Image {
    PictureRef picture;
    Rect rect;
    bool visible = false;
    bool transparent = false;
    bool stretch = false;  // the picture is stretched to the rectangle
    bool center = false;   // the picture is drawn centred in the rectangle
    bool autoSize = false; // the rectangle takes the picture's size
    bool anchored = false; // the rectangle always covers the whole client area
    Cursor cursor = Cursor::Arrow;
    MouseRole mouse = MouseRole::None;
    // What the pointer shows over the image, in English: hintText, a text marked with shownText, with its
    // %1 filled by hintValue (a key's name), which a front end translates each before filling in.
    std::string hint;
    const char* hintText = "";
    std::string hintValue;
};

// The main window's images in painting order, with their state. Every change that can alter what is on
// the screen reports the rectangle it touched, so the shell repaints only that.
class Face {
public:
    Face();

    const Image& image(ImageId id) const { return images_[index(id)]; }

    void setVisible(ImageId id, bool visible);
    // Makes the picture of id a copy of the picture of source (the two share the decoded data).
    void copyPicture(ImageId id, ImageId source);
    void setPicture(ImageId id, PictureRef picture);
    void clearPicture(ImageId id);
    void setRect(ImageId id, const Rect& rect);
    void setStretch(ImageId id, bool stretch);
    void setHint(ImageId id, const char* text, std::string value = {});
    void setAutoSize(ImageId id, bool autoSize);

    // The topmost visible image stacked below `below` whose rectangle holds the point, or
    // ImageId::Count for none.
    ImageId hitTest(int x, int y, ImageId below = ImageId::Count) const;

    // Called with the image and the rectangle of every change that may alter the picture on the screen.
    std::function<void(ImageId, const Rect&)> onChange;

private:
    void changed(ImageId id, const Rect& rect);

    std::array<Image, kImageCount> images_;
};

} // namespace brelko
