#include "game/handheld.h"

namespace brelko {

void Handheld::Inp_game_a_down() {}
void Handheld::Inp_game_a_up() {}
void Handheld::Inp_game_b_down() {}
void Handheld::Inp_game_b_up() {}
void Handheld::Inp_time_down() {}
void Handheld::Inp_time_up() {}
void Handheld::Inp_1_nw_down() {}
void Handheld::Inp_1_nw_up() {}
void Handheld::Inp_2_ne_down() {}
void Handheld::Inp_2_ne_up() {}
void Handheld::Inp_3_sw_down() {}
void Handheld::Inp_3_sw_up() {}
void Handheld::Inp_4_se_down() {}
void Handheld::Inp_4_se_up() {}
void Handheld::Timer_ForkTimer() {}
void Handheld::buttonDown(LogicalButton) {}
void Handheld::buttonUp(LogicalButton) {}

} // namespace brelko
