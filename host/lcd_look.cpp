#include "host/lcd_look.h"

#include <algorithm>

namespace brelko {

namespace {

bool isDigitPosition(ImageId id) {
    return id == ImageId::im_panel_digit_pos_1 || id == ImageId::im_panel_digit_pos_2 ||
           id == ImageId::im_panel_digit_pos_3 || id == ImageId::im_panel_digit_pos_4;
}

bool within(ImageId id, ImageId first, ImageId last) {
    return index(id) >= index(first) && index(id) <= index(last);
}

// The picture a segment shows unlit: its own, or for a digit position the glyph 8, every segment of it.
PictureRef unlitPicture(const Face& face, ImageId id) {
    return isDigitPosition(id) ? face.image(ImageId::im_panel_number_8).picture : face.image(id).picture;
}

Rect shadowRect(const Rect& rect) {
    return {rect.left + kShadowOffset - kShadowBlur, rect.top + kShadowOffset - kShadowBlur,
            rect.width + 2 * kShadowBlur, rect.height + 2 * kShadowBlur};
}

void drawShadows(const Face& face, const Rect& area, LcdDrawing& drawing,
                 const std::function<bool(ImageId)>& leftOut, const LcdLook& look) {
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        if (!isLcdSegment(id) || (leftOut && leftOut(id))) {
            continue;
        }
        const Image& image = face.image(id);
        const Rect clip = intersection(shadowRect(image.rect), area);
        if (clip.width == 0) {
            continue;
        }
        for (const LcdLook::Shown& shown : look.shown(id)) {
            drawing.drawShadow(*shown.picture, pictureTarget(image, *shown.picture), clip, shown.opacity);
        }
    }
}

void drawSegment(const Face& face, ImageId id, const Rect& area, LcdDrawing& drawing, const LcdLook& look) {
    const Image& image = face.image(id);
    const Rect clip = intersection(image.rect, area);
    if (clip.width == 0) {
        return;
    }
    const std::vector<LcdLook::Shown> shown = look.shown(id);
    const double unlit = unlitOpacity(look.options().unlit);
    const PictureRef ghost = unlitPicture(face, id);
    const bool fullyLit = std::any_of(shown.begin(), shown.end(), [&](const LcdLook::Shown& one) {
        return one.picture == ghost && one.opacity == 1;
    });
    if (unlit > 0 && ghost && !fullyLit) {
        drawing.drawFaded(*ghost, pictureTarget(image, *ghost), clip, unlit);
    }
    for (const LcdLook::Shown& one : shown) {
        if (one.opacity == 1) {
            drawing.drawPicture(*one.picture, pictureTarget(image, *one.picture), clip);
        } else {
            drawing.drawFaded(*one.picture, pictureTarget(image, *one.picture), clip, one.opacity);
        }
    }
}

} // namespace

double unlitOpacity(UnlitSegments unlit) {
    switch (unlit) {
    case UnlitSegments::Faint:
        return 0.08;
    case UnlitSegments::Visible:
        return 0.2;
    case UnlitSegments::None:
        break;
    }
    return 0;
}

LcdLookOptions storedLcdLook(Settings& settings) {
    return {static_cast<UnlitSegments>(settings.read(setting::LcdUnlitSegments)),
            settings.read(setting::LcdShadow), settings.read(setting::LcdResponse)};
}

bool isLcdSegment(ImageId id) {
    return within(id, ImageId::im_panel_game_a, ImageId::im_hero_27) ||
           within(id, ImageId::im_hero_14_down, ImageId::im_hero_27_up);
}

LcdLook::LcdLook(const Face& face, TimerFactory& timers) : face_(face), timer_(timers.createTimer()) {
    timer_->setInterval(kStepMs);
    timer_->onTimer = [this] { step(); };
}

void LcdLook::setOptions(const LcdLookOptions& options) {
    const bool responseChanged = options.response != options_.response;
    options_ = options;
    if (responseChanged) {
        settleAll();
    }
}

PictureRef LcdLook::litPicture(ImageId id) const {
    const Image& image = face_.image(id);
    return image.visible ? image.picture : nullptr;
}

// Every segment at its end state, and no fade left.
void LcdLook::settleAll() {
    timer_->setEnabled(false);
    for (int i = 0; i < kImageCount; ++i) {
        const auto id = static_cast<ImageId>(i);
        std::vector<Layer>& layers = layers_[static_cast<std::size_t>(i)];
        layers.clear();
        const PictureRef lit = litPicture(id);
        if (options_.response && isLcdSegment(id) && lit) {
            layers.push_back({lit, kSteps, true});
        }
    }
}

void LcdLook::faceChanged(ImageId id) {
    if (!options_.response || !isLcdSegment(id)) {
        return;
    }
    const PictureRef lit = litPicture(id);
    std::vector<Layer>& layers = layers_[static_cast<std::size_t>(index(id))];
    bool found = false;
    bool unsettled = false;
    for (Layer& layer : layers) {
        layer.rising = lit && layer.picture == lit;
        found = found || layer.rising;
        unsettled = unsettled || layer.steps != (layer.rising ? kSteps : 0);
    }
    if (lit && !found) {
        layers.push_back({lit, 0, true});
        unsettled = true;
    }
    if (unsettled) {
        timer_->setEnabled(true);
    }
}

void LcdLook::step() {
    bool unsettled = false;
    for (int i = 0; i < kImageCount; ++i) {
        std::vector<Layer>& layers = layers_[static_cast<std::size_t>(i)];
        bool stepped = false;
        for (Layer& layer : layers) {
            const int next = std::clamp(layer.steps + (layer.rising ? 1 : -1), 0, kSteps);
            stepped = stepped || next != layer.steps;
            layer.steps = next;
            unsettled = unsettled || next != (layer.rising ? kSteps : 0);
        }
        std::erase_if(layers, [](const Layer& layer) { return layer.steps == 0; });
        if (stepped && onStep) {
            const auto id = static_cast<ImageId>(i);
            onStep(id, reach(id, face_.image(id).rect));
        }
    }
    if (!unsettled) {
        timer_->setEnabled(false);
    }
}

Rect LcdLook::reach(ImageId id, const Rect& rect) const {
    if (!options_.shadow || !isLcdSegment(id) || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    const Rect shadow = shadowRect(rect);
    const int left = std::min(rect.left, shadow.left);
    const int top = std::min(rect.top, shadow.top);
    return {left, top, std::max(rect.left + rect.width, shadow.left + shadow.width) - left,
            std::max(rect.top + rect.height, shadow.top + shadow.height) - top};
}

std::vector<LcdLook::Shown> LcdLook::shown(ImageId id) const {
    if (!options_.response) {
        const PictureRef lit = litPicture(id);
        return lit ? std::vector<Shown>{{lit, 1}} : std::vector<Shown>{};
    }
    std::vector<Shown> shown;
    for (const Layer& layer : layers_[static_cast<std::size_t>(index(id))]) {
        if (layer.steps == 0) {
            continue;
        }
        shown.push_back({layer.picture, static_cast<double>(layer.steps) / kSteps});
    }
    return shown;
}

void composeArea(const Face& face, const FaceColours& colours, const Rect& area, LcdDrawing& drawing,
                 const std::function<bool(ImageId)>& leftOut, const LcdLook& look) {
    if (!look.drawsFace()) {
        composeArea(face, colours, area, drawing, leftOut);
        return;
    }
    bool shadowsDrawn = !look.options().shadow;
    composeArea(face, colours, area, drawing, leftOut, [&](ImageId id) {
        if (!isLcdSegment(id)) {
            return false;
        }
        if (!shadowsDrawn) {
            shadowsDrawn = true;
            drawShadows(face, area, drawing, leftOut, look);
        }
        drawSegment(face, id, area, drawing, look);
        return true;
    });
}

} // namespace brelko
