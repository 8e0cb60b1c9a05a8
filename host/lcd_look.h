#pragma once

#include "display/face.h"
#include "host/face_composer.h"
#include "host/face_drawing.h"
#include "platform/timer.h"
#include "settings/settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brelko {

// How strongly the LCD shows its unlit segments, as the settings number it.
enum class UnlitSegments : std::int32_t { None = 0, Faint = 1, Visible = 2 };

// The opacity of an unlit segment's picture, a fraction of its lit picture's: 0, 0.08 or 0.2.
double unlitOpacity(UnlitSegments unlit);

// How the LCD is drawn on top of the skin's pictures; everything off draws the face as the skin has it.
struct LcdLookOptions {
    UnlitSegments unlit = UnlitSegments::None;
    bool shadow = false;
    bool response = false;
    bool operator==(const LcdLookOptions&) const = default;
};

// The look as the settings keep it.
LcdLookOptions storedLcdLook(Settings& settings);

// The LCD's segments: the indicators, digit positions, miss marks and the game's figures (not the digit
// glyphs, which only lend their pictures to the digit positions).
bool isLcdSegment(ImageId id);

// A lit segment's shadow lies this many skin pixels down and right of it, softened over kShadowBlur
// pixels on each side, at kShadowOpacity of the segment's own opacity.
inline constexpr int kShadowOffset = 1;
inline constexpr int kShadowBlur = 1;
inline constexpr double kShadowOpacity = 0.3;

// What a canvas does beyond the face's drawing for the LCD's look, in the skin's pixels.
class LcdDrawing : public FaceDrawing {
public:
    // Draws the picture as drawPicture does, its opacity multiplied by opacity (0 to 1).
    virtual void drawFaded(const Picture& picture, const Rect& target, const Rect& clip, double opacity) = 0;
    // Draws the picture's silhouette in black, kShadowOffset down and right of target, blurred over
    // kShadowBlur, at opacity times kShadowOpacity, touching only the pixels inside clip.
    virtual void drawShadow(const Picture& picture, const Rect& target, const Rect& clip, double opacity) = 0;
};

// The LCD's look and, with the response on, each segment's fade: a segment lit or put out, or a digit
// position given another glyph, takes kFadeMs to reach its new picture, in steps of kStepMs, while the
// handheld goes on at once. The fade's timer runs only while a segment fades.
class LcdLook {
public:
    static constexpr int kFadeMs = 40;
    static constexpr int kStepMs = 10;

    LcdLook(const Face& face, TimerFactory& timers);

    const LcdLookOptions& options() const { return options_; }
    // A new choice; a response turned off ends every fade at its end state.
    void setOptions(const LcdLookOptions& options);
    // Whether the look changes the face's drawing at all.
    bool drawsFace() const { return options_ != LcdLookOptions{}; }

    // Follows a change of the face's image id: a segment whose lit picture changed starts to fade.
    void faceChanged(ImageId id);
    bool fading() const { return timer_->enabled(); }

    // The rectangle a change of image id inside rect reaches on the canvas: with the shadow, also the
    // shadow's pixels.
    Rect reach(ImageId id, const Rect& rect) const;

    // One picture of a segment with the opacity it has now.
    struct Shown {
        PictureRef picture;
        double opacity = 1;
    };
    // The pictures segment id shows now: its lit picture, or while it fades, the ones it fades between.
    std::vector<Shown> shown(ImageId id) const;

    // Called for a segment whose fade took a step, with the rectangle it reaches.
    std::function<void(ImageId, const Rect&)> onStep;

private:
    static constexpr int kSteps = kFadeMs / kStepMs;
    struct Layer {
        PictureRef picture;
        int steps = 0; // 0 (out) to kSteps (lit)
        bool rising = true;
    };
    PictureRef litPicture(ImageId id) const;
    void settleAll();
    void step();

    const Face& face_;
    LcdLookOptions options_;
    std::unique_ptr<Timer> timer_;
    std::array<std::vector<Layer>, kImageCount> layers_;
};

// composeArea with the LCD's look: the lit segments' shadows on the LCD's back below every segment, each
// unlit segment faintly, and each segment at its fade's opacity.
void composeArea(const Face& face, const FaceColours& colours, const Rect& area, LcdDrawing& drawing,
                 const std::function<bool(ImageId)>& leftOut, const LcdLook& look);

} // namespace brelko
