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
    std::array<ImageId, 4> digitSlots{};            // positions 1..4, left to right
    std::array<ImageId, 10> numberGlyphs{};         // digit 0..9
    std::array<ImageId, 10> missMarks{};            // marks 1..10
    std::array<StationSegments, 4> stationImages{}; // in the order of kStations
    ItemLaneTable<ImageId> itemImages;

    void build();
    ImageId digitSlot(int position) const { return digitSlots[static_cast<std::size_t>(position - 1)]; }
    ImageId missMark(int mark) const { return missMarks[static_cast<std::size_t>(mark - 1)]; }
};

// The drawing operations of the main window's LCD.
class Segments {
public:
    explicit Segments(Face& face) : face_(face) {}

    SegmentTables& tables() { return tables_; }
    const SegmentTables& tables() const { return tables_; }
    Face& face() { return face_; }
    const Face& face() const { return face_; }

    void showAll(bool lit);
    void showAllHeroes(bool lit);
    void showAllMisses(bool lit);
    void showAllObstacles(bool lit);
    void showAllItems(bool lit);
    void showScore(int number, bool show);
    void showMissMarks(int count);
    void showHero(int column, int row, int pose);

    // Puts the glyph of digit 0..9 into digit position 1..4, or clears the position.
    void setDigit(int position, int digit);
    void clearDigit(int position);

    // What digit position 1..4 shows: the digit 0..9 whose glyph's picture it holds, kNoDigit when it is
    // clear, kOtherPicture when it holds another picture.
    static constexpr int kNoDigit = -1;
    static constexpr int kOtherPicture = -2;
    int shownDigit(int position) const;

private:
    Face& face_;
    SegmentTables tables_;
};

} // namespace brelko
