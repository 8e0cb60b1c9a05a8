#include "display/stations.h"
#include "game/handheld_routines.h"

namespace brelko {

namespace {

// The score pattern repeats every 200 points.
int levelBand(int score) {
    return score > 199 ? score % 200 : score;
}

int maxItemsFor(int band, bool gameA) {
    if (band <= 3) {
        return 1;
    }
    if (band <= 29) {
        return gameA ? 3 : 4;
    }
    if (band <= 39) {
        return gameA ? 4 : 5;
    }
    return gameA ? 5 : 6;
}

int intervalFor(int band, bool gameA) {
    if (band <= 99) {
        return gameA ? 500 : 440;
    }
    return gameA ? 440 : 380;
}

} // namespace

void HandheldRoutines::Gam_Start_Game() {
    Score = 0;
    segments.Vid_Show_Panel_Score(Score, true);
    MissCount = 0;
    segments.Vid_Show_Panel_Miss(MissCount);
    for (auto& lane : ItemLanes.lanes) {
        lane.fill(CellEmpty);
    }
    HeroReady = true;
    Gam_Set_Level();
    GamePhase = 1;
    Timer_Game->setEnabled(true);
}

void HandheldRoutines::Gam_Set_Level() {
    const int band = levelBand(Score);
    if (CurrentMode != ModeGameA && CurrentMode != ModeGameB) {
        return;
    }
    const bool gameA = CurrentMode == ModeGameA;
    MaxItems = maxItemsFor(band, gameA);
    // The timer keeps its rhythm when the interval is unchanged and restarts when it changes.
    Timer_Game->setInterval(intervalFor(band, gameA));
}

void HandheldRoutines::showItems(bool (*lit)(int cellState)) {
    const ItemLaneTable<ImageId>& images = segments.tables().ItemImages;
    for (std::size_t row = 0; row < ItemLanes.lanes.size(); ++row) {
        for (std::size_t cell = 0; cell < ItemLanes.lanes[row].size(); ++cell) {
            face_.setVisible(images.lanes[row][cell], lit(ItemLanes.lanes[row][cell]));
        }
    }
}

void HandheldRoutines::Timer_GameTimer() {
    // A miss: an item standing at a station without the hero; only the first, in station order, is taken.
    MissStation = 0;
    for (std::size_t i = 0; i < Stations.size(); ++i) {
        const Station& station = Stations[i];
        if (ItemLanes.at(station.row, station.column) == CellItem &&
            !(HeroRow == station.row && HeroColumn == station.column)) {
            MissStation = static_cast<int>(i) + 1;
            break;
        }
    }
    if (MissStation != 0) {
        HeroReady = false;
        Gam_Stop_All_Timers();
        segments.Vid_Show_Hero(HeroColumn, HeroRow, PoseUp);
        MissStep = 1;
        Timer_Miss->setInterval(1);
        Timer_Miss->setEnabled(true);
        return;
    }

    // A catch: an item at the hero's cell is caught there and stays as caught. The same catch runs again
    // after the hero's row advances, for an item that moved onto the hero.
    bool caught = false;
    const auto catchAtHero = [this, &caught] {
        int& cell = ItemLanes.at(HeroRow, HeroColumn);
        if (cell != CellItem) {
            return;
        }
        cell = CellCaught;
        ++Score;
        segments.Vid_Show_Panel_Score(Score, true);
        Gam_Set_Level();
        caught = true;
    };
    catchAtHero();

    // The items on the board before the advance, caught ones included.
    const int n = itemsOnBoard();

    // The row of this turn advances one cell; row 1 enters at its first cell, row 2 at its last.
    const int row = GamePhase;
    for (int& cell : ItemLanes.lane(row)) {
        if (cell == CellCaught) {
            cell = CellItem;
        }
    }
    int* lane = ItemLanes.lane(row).data();
    const int last = kLaneLength - 1;
    const int entry = row == 1 ? 0 : last;
    const int inward = row == 1 ? 1 : -1;
    for (int cell = row == 1 ? last : 0; cell != entry; cell -= inward) {
        lane[cell] = lane[cell - inward];
    }
    lane[entry] = random_.draw0to3() == 0 ? CellItem : CellEmpty;
    // A new item keeps two cells from the next item and never stands three cells from one, so no
    // advance brings items to both stations of a row at once.
    if (lane[entry + inward] == CellItem || lane[entry + 3 * inward] == CellItem || n >= MaxItems) {
        lane[entry] = CellEmpty;
    }
    if (n == 0) {
        lane[entry] = CellItem;
    }
    if (HeroRow == row) {
        catchAtHero();
    }

    // Every item is lit, caught ones too.
    showItems([](int cell) { return cell != CellEmpty; });

    // One sound per tick: the catch, or the row's move.
    if (caught) {
        sound_.Snd_Play(SampleGot);
    } else {
        sound_.Snd_Play(GamePhase == 1 ? SampleMoveup : SampleMovedown);
    }

    // The other row advances next.
    GamePhase = GamePhase == 1 ? 2 : 1;
}

} // namespace brelko
