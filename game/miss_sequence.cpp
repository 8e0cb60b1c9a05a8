#include "game/handheld.h"

namespace brelko {

void Handheld::Timer_MissTimer() {}

void Handheld::Timer_Game_OverTimer() {}

} // namespace brelko
