#include "game/handheld.h"

namespace brelko {

void Handheld::Gam_Set_Mode() {}
void Handheld::Gam_Stop_All_Timers() {}
void Handheld::Timer_Game_StartTimer() {}

} // namespace brelko
