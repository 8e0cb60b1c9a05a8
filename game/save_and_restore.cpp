#include "game/handheld_routines.h"
#include "game/saved_state.h"

#include <algorithm>

namespace brelko {

namespace {

// The digit a position shows as the saved state numbers it: 0..9, clear, or another picture.
std::uint8_t savedDigit(const Segments& segments, int position) {
    const int digit = segments.shownDigit(position);
    if (digit == Segments::kNoDigit) {
        return SavedState::kDigitClear;
    }
    return digit == Segments::kOtherPicture ? SavedState::kDigitOther : static_cast<std::uint8_t>(digit);
}

} // namespace

std::vector<std::uint8_t> HandheldRoutines::saveState() const {
    SavedState s;
    s.mode = currentMode;
    s.lanes = itemLanes.lanes;
    s.score = score;
    s.maxItems = maxItems;
    s.gamePhase = gamePhase;
    s.missStation = missStation;
    s.heroColumn = heroColumn;
    s.heroRow = heroRow;
    s.heroReady = heroReady;
    s.missCount = missCount;
    s.missStep = missStep;
    s.hiScoreA = hiScoreA;
    s.hiScoreB = hiScoreB;
    s.held = {gameAHeld, gameBHeld, timeHeld, leftArrowHeld, upArrowHeld, rightArrowHeld, downArrowHeld};
    s.paused = gamePaused;
    s.keysTaken.assign(keysTakenByResume.begin(), keysTakenByResume.end());
    s.buttonsTaken = buttonsTakenByResume;
    const auto timers = allTimers(*this);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        s.timers[i] = timers[i]->saved();
    }
    for (int i = 0; i < SavedState::kLcdImageCount; ++i) {
        s.lit[static_cast<std::size_t>(i)] =
            face_.image(static_cast<ImageId>(index(SavedState::kFirstLcdImage) + i)).visible;
    }
    for (std::size_t i = 0; i < s.digits.size(); ++i) {
        s.digits[i] = savedDigit(segments, static_cast<int>(i) + 1);
    }
    s.random = random_.state();
    return s.encode();
}

std::size_t HandheldRoutines::savedStateSize() {
    return SavedState::encodedSize();
}

bool HandheldRoutines::restoreState(std::span<const std::uint8_t> bytes) {
    const std::optional<SavedState> decoded = SavedState::decode(bytes);
    if (!decoded || decoded->keysTaken.size() > SavedState::kMaxKeysTaken) {
        return false;
    }
    const SavedState& s = *decoded;
    // The random source is the one part that can still refuse, so it goes first.
    if (!random_.restore(s.random)) {
        return false;
    }
    currentMode = static_cast<GameMode>(s.mode);
    itemLanes.lanes = s.lanes;
    score = s.score;
    maxItems = s.maxItems;
    gamePhase = s.gamePhase;
    missStation = s.missStation;
    heroColumn = s.heroColumn;
    heroRow = s.heroRow;
    heroReady = s.heroReady;
    missCount = s.missCount;
    missStep = s.missStep;
    hiScoreA = std::max(hiScoreA, s.hiScoreA);
    hiScoreB = std::max(hiScoreB, s.hiScoreB);
    gameAHeld = s.held[0];
    gameBHeld = s.held[1];
    timeHeld = s.held[2];
    leftArrowHeld = s.held[3];
    upArrowHeld = s.held[4];
    rightArrowHeld = s.held[5];
    downArrowHeld = s.held[6];
    gamePaused = s.paused;
    keysTakenByResume.assign(s.keysTaken.begin(), s.keysTaken.end());
    buttonsTakenByResume = s.buttonsTaken;
    const auto timers = allTimers(*this);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        timers[i]->restore(s.timers[i]);
    }
    for (int i = 0; i < SavedState::kLcdImageCount; ++i) {
        face_.setVisible(static_cast<ImageId>(index(SavedState::kFirstLcdImage) + i),
                         s.lit[static_cast<std::size_t>(i)]);
    }
    const SegmentTables& tables = segments.tables();
    for (std::size_t i = 0; i < tables.digitSlots.size(); ++i) {
        const ImageId slot = tables.digitSlots[i];
        if (s.digits[i] == SavedState::kDigitOther) {
            continue;
        }
        if (s.digits[i] == SavedState::kDigitClear) {
            face_.clearPicture(slot);
        } else {
            face_.copyPicture(slot, tables.numberGlyphs[s.digits[i]]);
        }
    }
    return true;
}

} // namespace brelko
