#pragma once

#include "display/face.h"
#include "display/image_id.h"
#include "display/item_lanes.h"
#include "display/stations.h"

#include <array>
#include <cstddef>

namespace brelko {

enum HeroPose : int { PoseDown = 1, PoseUp = 2 };

// The segments of one station.
struct StationSegments {
    ImageId hero = ImageId::Count;     // the body, lit wherever the hero stands
    ImageId heroUp = ImageId::Count;   // lit in PoseUp
    ImageId heroDown = ImageId::Count; // lit in PoseDown
    ImageId miss = ImageId::Count;
    ImageId obstacle = ImageId::Count;
};

// The tables through which the program addresses the LCD segments, each 0-based. The LCD numbers its
// digit positions 1..4 and its miss marks 1..10, as the images' names do; digitSlot() and missMark() take
// those numbers.
struct SegmentTables {
    std::array<ImageId, 4> DigitSlots{};            // positions 1..4, left to right
    std::array<ImageId, 10> NumberGlyphs{};         // digit 0..9
    std::array<ImageId, 10> MissMarks{};            // marks 1..10
    std::array<StationSegments, 4> StationImages{}; // in the order of Stations
    ItemLaneTable<ImageId> ItemImages;

    void build();
    ImageId digitSlot(int position) const { return DigitSlots[static_cast<std::size_t>(position - 1)]; }
    ImageId missMark(int mark) const { return MissMarks[static_cast<std::size_t>(mark - 1)]; }
};

// The drawing operations of the main window's LCD.
class Segments {
public:
    explicit Segments(Face& face) : face_(face) {}

    SegmentTables& tables() { return tables_; }
    const SegmentTables& tables() const { return tables_; }
    Face& face() { return face_; }

    void Vid_Show_All(bool lit);
    void Vid_Show_All_Hero(bool lit);
    void Vid_Show_All_Miss(bool lit);
    void Vid_Show_All_Obstacle(bool lit);
    void Vid_Show_All_Item(bool lit);
    void Vid_Show_Panel_Score(int number, bool show);
    void Vid_Show_Panel_Miss(int count);
    void Vid_Show_Hero(int column, int row, int pose);

    // Puts the glyph of digit 0..9 into digit position 1..4, or clears the position.
    void setDigit(int position, int digit);
    void clearDigit(int position);

private:
    Face& face_;
    SegmentTables tables_;
};

} // namespace brelko
