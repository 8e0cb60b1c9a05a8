#include "host/image_buttons.h"

namespace brelko {

std::optional<LogicalButton> buttonOfImage(ImageId id) {
    switch (id) {
    case ImageId::btn_game_a_top:
        return LogicalButton::GameA;
    case ImageId::btn_game_b_top:
        return LogicalButton::GameB;
    case ImageId::btn_time_top:
        return LogicalButton::Time;
    case ImageId::btn_1_nw_top:
        return LogicalButton::NW;
    case ImageId::btn_2_ne_top:
        return LogicalButton::NE;
    case ImageId::btn_3_sw_top:
        return LogicalButton::SW;
    case ImageId::btn_4_se_top:
        return LogicalButton::SE;
    default:
        return std::nullopt;
    }
}

} // namespace brelko
