#include "libretro/retro_desktop.h"

namespace brelko {

void RetroDesktop::showError(const std::string& text) {
    if (onError) {
        onError(text);
    }
}

void RetroDesktop::requestTermination() {
    if (!terminated_ && onTermination) {
        terminated_ = true;
        onTermination();
    }
    terminated_ = true;
}

} // namespace brelko
