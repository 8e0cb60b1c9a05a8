#pragma once

#include "display/face.h"
#include "display/image_id.h"
#include "display/stations.h"

#include <array>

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

// The tables through which the program addresses the LCD segments. Indices are the numbers in the
// images' names; entries that nothing reads hold ImageId::Count.
struct SegmentTables {
    std::array<ImageId, 5> DigitSlots{};            // position 1..4
    std::array<ImageId, 10> NumberGlyphs{};         // digit 0..9
    std::array<ImageId, 11> MissMarks{};            // mark 1..10
    std::array<StationSegments, 4> StationImages{}; // in the order of Stations
    ImageId ItemImages[3][11]{};                    // row 1..2, cell 1..10

    void build();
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
