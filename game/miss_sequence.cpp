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

void HandheldRoutines::Timer_MissTimer() {
    const SegmentTables& tables = segments.tables();
    if (MissStep == 1) {
        const Station station = stationOf(MissStation);
        const StationSegments& at = tables.StationImages[static_cast<std::size_t>(MissStation - 1)];
        face_.setVisible(at.obstacle, false);
        face_.setVisible(tables.ItemImages.at(station.row, station.column), false);
        face_.setVisible(at.miss, true);
        ItemLanes.at(station.row, station.column) = CellEmpty;
        sound_.Snd_Play(SampleMiss);
        ++MissCount;
        segments.Vid_Show_Panel_Miss(MissCount);
        Timer_Miss->setInterval(MissCount == kLastMiss ? kLastMissShownMs
                                                       : Timer_Game->interval() + kMissPauseExtraMs);
    } else if (MissStep == 2 && MissCount == kLastMiss) {
        // The miss picture stays lit; the timer idles until the mode after game over stops it.
        GamePhase = 1;
        Timer_Game_Over->setInterval(1);
        Timer_Game_Over->setEnabled(true);
    } else if (MissStep == 2) {
        segments.Vid_Show_All_Miss(false);
        segments.Vid_Show_Hero(HeroColumn, HeroRow, PoseUp);
        // Caught items stay dark until the next tick redraws them.
        showItems([](int cell) { return cell == CellItem; });
        HeroReady = true;
        Timer_Game->setEnabled(true);
        Gam_Set_Level();
        Timer_Miss->setEnabled(false);
    }
    ++MissStep;
}

void HandheldRoutines::Timer_Game_OverTimer() {
    if (GamePhase == 1) {
        sound_.Snd_Play(SampleGameover);
        Timer_Game_Over->setInterval(kGameOverSoundMs);
    } else if (GamePhase == 2) {
        // The stored score follows the higher of this score and one another run stored meanwhile.
        if (CurrentMode == ModeGameA && Score > HiScoreA) {
            HiScoreA = settings_.write(setting::HiScoreA, Score);
        }
        if (CurrentMode == ModeGameB && Score > HiScoreB) {
            HiScoreB = settings_.write(setting::HiScoreB, Score);
        }
        setMode(ModeGameOver);
        Timer_Game_Over->setInterval(kGameOverShownMs);
    } else if (GamePhase == 3) {
        setMode(ModeTime1);
        Timer_Game_Over->setEnabled(false);
    }
    ++GamePhase;
}

} // namespace brelko
