#pragma once

#include "display/image_id.h"
#include "game/game_mode.h"

#include <optional>

namespace brelko {

// The handheld button an image of the face is, for a press on it: the seven buttons' top images; none
// for any other image.
std::optional<LogicalButton> buttonOfImage(ImageId id);

} // namespace brelko
