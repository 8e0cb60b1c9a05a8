#pragma once

#include "display/window_frame.h"

namespace brelko {

// A window frame with no window behind it, for loading a skin off the screen: a 1024 x 768 screen, the
// skin at its own size, and the layout the loader made, remembered.
class RememberedWindow : public WindowFrame {
public:
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    int zoom() const override { return 100; }
    void applyLayout(const SkinLayout& applied) override { layout = applied; }

    SkinLayout layout;
};

} // namespace brelko
