#pragma once

#include <QPoint>
#include <QRect>

// Where everything sits on the 562 x 374 face of the handheld. All coordinates are window pixels.
namespace brelko::skin {

inline constexpr int kFaceWidth = 562;
inline constexpr int kFaceHeight = 374;

// The moulded body, the silver face plate, the dark bezel and the LCD glass.
inline constexpr QRect kBody(4, 4, 554, 366);
inline constexpr int kBodyRadius = 30;
inline constexpr QRect kPlate(104, 16, 354, 342);
inline constexpr QRect kBezel(120, 36, 322, 272);
inline constexpr QRect kLcd(130, 46, 302, 252);

// Item cells: ten per row at a fixed pitch, cell 1 at the left.
inline constexpr int kCellPitch = 28;
inline constexpr int kCellOneX = 155;
constexpr int cellCenterX(int cell) {
    return kCellOneX + kCellPitch * (cell - 1);
}

// One row of the game: the keeper stands above the path, the ducklings walk on it, a tumbled duckling
// lies below it.
struct RowBand {
    int heroTop;   // top of the gate held overhead
    int feetY;     // bottom of the keeper's legs
    int laneTop;   // top of a duckling
    int groundY;   // the printed path line
    int missTop;   // top of the miss picture
    int direction; // +1: travels left to right, -1: right to left
};
inline constexpr RowBand kRows[3] = {
    {},
    {98, 146, 148, 166, 169, +1},
    {186, 234, 236, 254, 257, -1},
};

// The gate of a station stands in the gap just ahead of the station cell, in the direction of travel.
constexpr int gateCenterX(int row, int column) {
    return cellCenterX(column) + kRows[row].direction * kCellPitch / 2;
}

// The four-digit panel: glyph size and the left edges of the four positions.
inline constexpr int kGlyphWidth = 20;
inline constexpr int kGlyphHeight = 34;
inline constexpr int kDigitTop = 56;
inline constexpr int kDigitLeft[5] = {0, 218, 242, 274, 298};
inline constexpr QPoint kColonCenter(268, 73);

// Ten miss marks in a line under the lower path.
inline constexpr int kMissMarkTop = 277;
inline constexpr int kMissMarkLeft = 196;
inline constexpr int kMissMarkPitch = 16;
inline constexpr int kMissMarkSize = 11;

// The device buttons: the four round direction buttons, the three pill buttons and the small SET button.
inline constexpr int kDirectionRadius = 29;
inline constexpr QPoint kNwCenter(54, 152);
inline constexpr QPoint kSwCenter(54, 292);
inline constexpr QPoint kNeCenter(508, 152);
inline constexpr QPoint kSeCenter(508, 292);
inline constexpr QRect kGameAButton(500, 34, 36, 14);
inline constexpr QRect kGameBButton(500, 58, 36, 14);
inline constexpr QRect kTimeButton(500, 82, 36, 14);
inline constexpr QPoint kSetCenter(54, 70);
inline constexpr int kSetRadius = 7;

} // namespace brelko::skin
