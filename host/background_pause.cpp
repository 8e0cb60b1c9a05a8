#include "host/background_pause.h"

#include "game/handheld.h"
#include "settings/settings.h"

namespace brelko {

void pauseInBackground(Handheld& handheld, Settings& settings) {
    if (settings.read(setting::PauseInBackground)) {
        handheld.pause();
    }
}

} // namespace brelko
