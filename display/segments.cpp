#include "display/segments.h"

#include <cstdint>

namespace brelko {

namespace {

// The eleven mode and time indicators in the order the segment test lights them.
constexpr ImageId kIndicators[] = {
    ImageId::im_panel_game_a, ImageId::im_panel_game_b,     ImageId::im_panel_time_1,
    ImageId::im_panel_time_2, ImageId::im_panel_time_am,    ImageId::im_panel_time_pm,
    ImageId::im_panel_bell,   ImageId::im_panel_alarm,      ImageId::im_panel_date,
    ImageId::im_panel_chrono, ImageId::im_panel_time_colon,
};

ImageId offset(ImageId first, int steps) {
    return static_cast<ImageId>(index(first) + steps);
}

} // namespace

void SegmentTables::build() {
    digitSlots = {ImageId::im_panel_digit_pos_1, ImageId::im_panel_digit_pos_2, ImageId::im_panel_digit_pos_3,
                  ImageId::im_panel_digit_pos_4};
    for (std::size_t d = 0; d < numberGlyphs.size(); ++d) {
        numberGlyphs[d] = offset(ImageId::im_panel_number_0, static_cast<int>(d));
    }
    for (std::size_t i = 0; i < missMarks.size(); ++i) {
        missMarks[i] = offset(ImageId::im_panel_miss_01, static_cast<int>(i));
    }

    stationImages = {{
        {ImageId::im_hero_14, ImageId::im_hero_14_up, ImageId::im_hero_14_down, ImageId::im_miss_14,
         ImageId::im_obstacle_14},
        {ImageId::im_hero_17, ImageId::im_hero_17_up, ImageId::im_hero_17_down, ImageId::im_miss_17,
         ImageId::im_obstacle_17},
        {ImageId::im_hero_24, ImageId::im_hero_24_up, ImageId::im_hero_24_down, ImageId::im_miss_24,
         ImageId::im_obstacle_24},
        {ImageId::im_hero_27, ImageId::im_hero_27_up, ImageId::im_hero_27_down, ImageId::im_miss_27,
         ImageId::im_obstacle_27},
    }};

    // The item images are not contiguous in painting order (miss pictures lie between them).
    itemImages.lanes = {{
        {ImageId::im_item_11, ImageId::im_item_12, ImageId::im_item_13, ImageId::im_item_14,
         ImageId::im_item_15, ImageId::im_item_16, ImageId::im_item_17, ImageId::im_item_18,
         ImageId::im_item_19, ImageId::im_item_110},
        {ImageId::im_item_21, ImageId::im_item_22, ImageId::im_item_23, ImageId::im_item_24,
         ImageId::im_item_25, ImageId::im_item_26, ImageId::im_item_27, ImageId::im_item_28,
         ImageId::im_item_29, ImageId::im_item_210},
    }};
}

void Segments::showAll(bool lit) {
    for (ImageId slot : tables_.digitSlots) {
        face_.setVisible(slot, true);
    }
    showScore(8888, lit);
    for (ImageId indicator : kIndicators) {
        face_.setVisible(indicator, lit);
    }
    showMissMarks(lit ? 10 : 0);
    showAllHeroes(lit);
    showAllMisses(lit);
    showAllObstacles(lit);
    showAllItems(lit);
}

void Segments::showAllHeroes(bool lit) {
    for (const StationSegments& at : tables_.stationImages) {
        face_.setVisible(at.hero, lit);
        face_.setVisible(at.heroUp, lit);
        face_.setVisible(at.heroDown, lit);
    }
}

void Segments::showAllMisses(bool lit) {
    for (const StationSegments& at : tables_.stationImages) {
        face_.setVisible(at.miss, lit);
    }
}

void Segments::showAllObstacles(bool lit) {
    for (const StationSegments& at : tables_.stationImages) {
        face_.setVisible(at.obstacle, lit);
    }
}

void Segments::showAllItems(bool lit) {
    for (const auto& lane : tables_.itemImages.lanes) {
        for (ImageId cell : lane) {
            face_.setVisible(cell, lit);
        }
    }
}

// The panel has no minus sign, so a negative number (only a hand-edited high score can be one) shows its
// magnitude, modulo 10000 like any other number; every digit stays within 0..9.
void Segments::showScore(int number, bool show) {
    std::int64_t value = number;
    if (value < 0) {
        value = -value;
    }
    value %= 10000;
    if (!show) {
        for (int position = 1; position <= 4; ++position) {
            clearDigit(position);
        }
        return;
    }
    const int shown = static_cast<int>(value);
    if (shown >= 1000) {
        setDigit(1, shown / 1000);
    } else {
        clearDigit(1);
    }
    if (shown >= 100) {
        setDigit(2, shown / 100 % 10);
    } else {
        clearDigit(2);
    }
    if (shown >= 10) {
        setDigit(3, shown / 10 % 10);
    } else {
        clearDigit(3);
    }
    setDigit(4, shown % 10);
}

void Segments::showMissMarks(int count) {
    for (std::size_t i = 0; i < tables_.missMarks.size(); ++i) {
        face_.setVisible(tables_.missMarks[i], static_cast<int>(i) < count);
    }
}

void Segments::showHero(int column, int row, int pose) {
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const StationSegments& at = tables_.stationImages[i];
        const bool here = column == kStations[i].column && row == kStations[i].row;
        face_.setVisible(at.hero, here);
        face_.setVisible(at.heroUp, here && pose == PoseUp);
        face_.setVisible(at.heroDown, here && pose == PoseDown);
        face_.setVisible(at.obstacle, !(here && pose == PoseUp));
    }
}

void Segments::setDigit(int position, int digit) {
    face_.copyPicture(tables_.digitSlot(position), tables_.numberGlyphs[digit]);
}

void Segments::clearDigit(int position) {
    face_.clearPicture(tables_.digitSlot(position));
}

int Segments::shownDigit(int position) const {
    const PictureRef& picture = face_.image(tables_.digitSlot(position)).picture;
    if (!picture) {
        return kNoDigit;
    }
    for (std::size_t d = 0; d < tables_.numberGlyphs.size(); ++d) {
        if (face_.image(tables_.numberGlyphs[d]).picture == picture) {
            return static_cast<int>(d);
        }
    }
    return kOtherPicture;
}

} // namespace brelko
