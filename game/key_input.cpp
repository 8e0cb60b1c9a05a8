#include "game/handheld.h"

namespace brelko {

void Handheld::setUpKeys() {}
void Handheld::Inp_Set_Hints() {}
void Handheld::FormKeyDown(int) {}
void Handheld::FormKeyUp(int) {}

} // namespace brelko
