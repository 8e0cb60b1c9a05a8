#include "game/key_bindings.h"

namespace brelko {

KeyNameList composeKeyNames() {
    return {};
}

void AssignWord(KeyBindingTable&, int) {}

} // namespace brelko
