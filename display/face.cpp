#include "display/face.h"

#include "platform/shown_text.h"

namespace brelko {

namespace {

bool inRange(ImageId id, ImageId first, ImageId last) {
    return index(id) >= index(first) && index(id) <= index(last);
}

} // namespace

// Each image starts as the main window declares it: transparency, visibility and mouse role by layer.
Face::Face() {
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        Image& image = images_[i];
        const bool pressedButton = inRange(id, ImageId::btn_1_nw_down, ImageId::btn_time_down);
        const bool clickArea = inRange(id, ImageId::btn_2_ne_top, ImageId::btn_time_top);
        const bool menu = inRange(id, ImageId::btn_game_menu_background, ImageId::btn_game_menu_top);
        image.transparent = !(id == ImageId::im_backdrop || pressedButton || clickArea || menu);
        image.visible = inRange(id, ImageId::im_backdrop, ImageId::im_background) || clickArea ||
                        id == ImageId::im_background_screen_top || menu;
        if (clickArea) {
            image.mouse = id == ImageId::btn_set_top ? MouseRole::SetButton : MouseRole::Button;
            image.cursor = id == ImageId::btn_set_top ? Cursor::Help : Cursor::HandPoint;
        }
    }
    images_[index(ImageId::im_background)].mouse = MouseRole::Drag;
    images_[index(ImageId::im_background_screen_top)].mouse = MouseRole::Drag;
    images_[index(ImageId::btn_game_menu_top)].mouse = MouseRole::MenuButton;
    Image& backdrop = images_[index(ImageId::im_backdrop)];
    backdrop.anchored = true;
    backdrop.center = true;
}

void Face::changed(ImageId id, const Rect& rect) {
    if (onChange && rect.width > 0 && rect.height > 0) {
        onChange(id, rect);
    }
}

void Face::setVisible(ImageId id, bool visible) {
    Image& image = images_[index(id)];
    if (image.visible != visible) {
        image.visible = visible;
        changed(id, image.rect);
    }
}

void Face::copyPicture(ImageId id, ImageId source) {
    setPicture(id, images_[index(source)].picture);
}

void Face::setPicture(ImageId id, PictureRef picture) {
    Image& image = images_[index(id)];
    if (image.picture == picture) {
        return;
    }
    image.picture = std::move(picture);
    if (image.autoSize && image.picture) {
        const Rect sized{image.rect.left, image.rect.top, image.picture->width(), image.picture->height()};
        if (sized != image.rect) {
            setRect(id, sized); // reports both the old and the new rectangle
            return;
        }
    }
    if (image.visible) {
        changed(id, image.rect);
    }
}

void Face::clearPicture(ImageId id) {
    setPicture(id, nullptr);
}

void Face::setRect(ImageId id, const Rect& rect) {
    Image& image = images_[index(id)];
    if (image.rect == rect) {
        return;
    }
    const Rect old = image.rect;
    image.rect = rect;
    if (image.visible) {
        changed(id, old);
        changed(id, rect);
    }
}

void Face::setStretch(ImageId id, bool stretch) {
    Image& image = images_[index(id)];
    if (image.stretch != stretch) {
        image.stretch = stretch;
        if (image.visible) {
            changed(id, image.rect);
        }
    }
}

void Face::setHint(ImageId id, const char* text, std::string value) {
    Image& image = images_[index(id)];
    image.hint = filledText(text, value);
    image.hintText = text;
    image.hintValue = std::move(value);
}

void Face::setAutoSize(ImageId id, bool autoSize) {
    Image& image = images_[index(id)];
    image.autoSize = autoSize;
    if (autoSize && image.picture) {
        setRect(id, {image.rect.left, image.rect.top, image.picture->width(), image.picture->height()});
    }
}

ImageId Face::hitTest(int x, int y, ImageId below) const {
    for (int i = index(below) - 1; i >= 0; --i) {
        const Image& image = images_[i];
        if (image.visible && image.rect.contains(x, y)) {
            return static_cast<ImageId>(i);
        }
    }
    return ImageId::Count;
}

} // namespace brelko
