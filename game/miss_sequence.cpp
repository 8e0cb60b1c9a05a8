#include "display/stations.h"
#include "game/handheld_routines.h"

namespace brelko {

namespace {

constexpr int kLastMiss = 5;
constexpr int kLastMissShownMs = 120;
constexpr int kMissPauseExtraMs = 400;
constexpr int kGameOverSoundMs = 1750;
constexpr int kGameOverShownMs = 30000;

} // namespace

void HandheldRoutines::nextMissStep() {
    const SegmentTables& tables = segments.tables();
    if (missStep == 1) {
        const Station station = stationOf(missStation);
        const StationSegments& at = tables.stationImages[static_cast<std::size_t>(missStation - 1)];
        face_.setVisible(at.obstacle, false);
        face_.setVisible(tables.itemImages.at(station.row, station.column), false);
        face_.setVisible(at.miss, true);
        itemLanes.at(station.row, station.column) = CellEmpty;
        sound_.playSample(SampleMiss);
        ++missCount;
        segments.showMissMarks(missCount);
        missTimer->setInterval(missCount == kLastMiss ? kLastMissShownMs
                                                      : tickTimer->interval() + kMissPauseExtraMs);
    } else if (missStep == 2 && missCount == kLastMiss) {
        // The miss picture stays lit; the timer idles until the mode after game over stops it.
        gamePhase = 1;
        gameOverTimer->setInterval(1);
        gameOverTimer->setEnabled(true);
    } else if (missStep == 2) {
        segments.showAllMisses(false);
        segments.showHero(heroColumn, heroRow, PoseUp);
        // Caught items stay dark until the next tick redraws them.
        showItems([](int cell) { return cell == CellItem; });
        heroReady = true;
        tickTimer->setEnabled(true);
        setLevel();
        missTimer->setEnabled(false);
    }
    ++missStep;
}

void HandheldRoutines::nextGameOverStep() {
    if (gamePhase == 1) {
        sound_.playSample(SampleGameover);
        gameOverTimer->setInterval(kGameOverSoundMs);
    } else if (gamePhase == 2) {
        // The stored score follows the higher of this score and one another run stored meanwhile.
        if (currentMode == ModeGameA && score > hiScoreA) {
            hiScoreA = settings_.write(setting::HiScoreA, score);
        }
        if (currentMode == ModeGameB && score > hiScoreB) {
            hiScoreB = settings_.write(setting::HiScoreB, score);
        }
        setMode(ModeGameOver);
        gameOverTimer->setInterval(kGameOverShownMs);
    } else if (gamePhase == 3) {
        setMode(ModeTime1);
        gameOverTimer->setEnabled(false);
    }
    ++gamePhase;
}

} // namespace brelko
