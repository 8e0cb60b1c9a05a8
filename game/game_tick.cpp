#include "game/handheld.h"

namespace brelko {

void Handheld::Gam_Start_Game() {}

void Handheld::Gam_Set_Level() {}

void Handheld::Timer_GameTimer() {}

} // namespace brelko
