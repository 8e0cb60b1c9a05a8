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

void HandheldRoutines::startGame() {
    score = 0;
    segments.showScore(score, true);
    missCount = 0;
    segments.showMissMarks(missCount);
    for (auto& lane : itemLanes.lanes) {
        lane.fill(CellEmpty);
    }
    heroReady = true;
    setLevel();
    gamePhase = 1;
    tickTimer->setEnabled(true);
}

void HandheldRoutines::setLevel() {
    const int band = levelBand(score);
    if (currentMode != ModeGameA && currentMode != ModeGameB) {
        return;
    }
    const bool gameA = currentMode == ModeGameA;
    maxItems = maxItemsFor(band, gameA);
    // The timer keeps its rhythm when the interval is unchanged and restarts when it changes.
    tickTimer->setInterval(intervalFor(band, gameA));
}

void HandheldRoutines::showItems(bool (*lit)(int cellState)) {
    const ItemLaneTable<ImageId>& images = segments.tables().itemImages;
    for (std::size_t row = 0; row < itemLanes.lanes.size(); ++row) {
        for (std::size_t cell = 0; cell < itemLanes.lanes[row].size(); ++cell) {
            face_.setVisible(images.lanes[row][cell], lit(itemLanes.lanes[row][cell]));
        }
    }
}

void HandheldRoutines::gameTick() {
    // A miss: an item standing at a station without the hero; only the first, in station order, is taken.
    missStation = 0;
    for (std::size_t i = 0; i < kStations.size(); ++i) {
        const Station& station = kStations[i];
        if (itemLanes.at(station.row, station.column) == CellItem &&
            !(heroRow == station.row && heroColumn == station.column)) {
            missStation = static_cast<int>(i) + 1;
            break;
        }
    }
    if (missStation != 0) {
        heroReady = false;
        stopAllTimers();
        segments.showHero(heroColumn, heroRow, PoseUp);
        missStep = 1;
        missTimer->setInterval(1);
        missTimer->setEnabled(true);
        return;
    }

    // A catch: an item at the hero's cell is caught there and stays as caught. The same catch runs again
    // after the hero's row advances, for an item that moved onto the hero.
    bool caught = false;
    const auto catchAtHero = [this, &caught] {
        int& cell = itemLanes.at(heroRow, heroColumn);
        if (cell != CellItem) {
            return;
        }
        cell = CellCaught;
        ++score;
        segments.showScore(score, true);
        setLevel();
        caught = true;
    };
    catchAtHero();

    // The items on the board before the advance, caught ones included.
    const int n = itemsOnBoard();

    // The row of this turn advances one cell; row 1 enters at its first cell, row 2 at its last.
    const int row = gamePhase;
    for (int& cell : itemLanes.lane(row)) {
        if (cell == CellCaught) {
            cell = CellItem;
        }
    }
    int* lane = itemLanes.lane(row).data();
    const int last = kLaneLength - 1;
    const int entry = row == 1 ? 0 : last;
    const int inward = row == 1 ? 1 : -1;
    for (int cell = row == 1 ? last : 0; cell != entry; cell -= inward) {
        lane[cell] = lane[cell - inward];
    }
    lane[entry] = random_.draw0to3() == 0 ? CellItem : CellEmpty;
    // A new item keeps two cells from the next item and never stands three cells from one, so no
    // advance brings items to both stations of a row at once.
    if (lane[entry + inward] == CellItem || lane[entry + 3 * inward] == CellItem || n >= maxItems) {
        lane[entry] = CellEmpty;
    }
    if (n == 0) {
        lane[entry] = CellItem;
    }
    if (heroRow == row) {
        catchAtHero();
    }

    // Every item is lit, caught ones too.
    showItems([](int cell) { return cell != CellEmpty; });

    // One sound per tick: the catch, or the row's move.
    if (caught) {
        sound_.playSample(SampleGot);
    } else {
        sound_.playSample(gamePhase == 1 ? SampleMoveup : SampleMovedown);
    }

    // The other row advances next.
    gamePhase = gamePhase == 1 ? 2 : 1;
}

} // namespace brelko
