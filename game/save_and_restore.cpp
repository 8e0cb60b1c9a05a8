#include "game/handheld_routines.h"
#include "game/saved_state.h"

#include <algorithm>

namespace brelko {

namespace {

// The digit a position shows: the glyph whose picture it holds, nothing, or another picture.
std::uint8_t digitOf(const Face& face, const SegmentTables& tables, ImageId slot) {
    const PictureRef& picture = face.image(slot).picture;
    if (!picture) {
        return SavedState::kDigitClear;
    }
    for (std::size_t d = 0; d < tables.NumberGlyphs.size(); ++d) {
        if (face.image(tables.NumberGlyphs[d]).picture == picture) {
            return static_cast<std::uint8_t>(d);
        }
    }
    return SavedState::kDigitOther;
}

} // namespace

std::vector<std::uint8_t> HandheldRoutines::saveState() const {
    SavedState s;
    s.mode = CurrentMode;
    s.lanes = ItemLanes.lanes;
    s.score = Score;
    s.maxItems = MaxItems;
    s.gamePhase = GamePhase;
    s.missStation = MissStation;
    s.heroColumn = HeroColumn;
    s.heroRow = HeroRow;
    s.heroReady = HeroReady;
    s.missCount = MissCount;
    s.missStep = MissStep;
    s.hiScoreA = HiScoreA;
    s.hiScoreB = HiScoreB;
    s.held = {GameAHeld, GameBHeld, TimeHeld, LeftArrowHeld, UpArrowHeld, RightArrowHeld, DownArrowHeld};
    s.paused = Paused;
    s.keysTaken.assign(KeysTakenByResume.begin(), KeysTakenByResume.end());
    s.buttonsTaken = ButtonsTakenByResume;
    const auto timers = allTimers(*this);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        s.timers[i] = timers[i]->saved();
    }
    for (int i = 0; i < SavedState::kLcdImageCount; ++i) {
        s.lit[static_cast<std::size_t>(i)] =
            face_.image(static_cast<ImageId>(index(SavedState::kFirstLcdImage) + i)).visible;
    }
    const SegmentTables& tables = segments.tables();
    for (std::size_t i = 0; i < tables.DigitSlots.size(); ++i) {
        s.digits[i] = digitOf(face_, tables, tables.DigitSlots[i]);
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
    CurrentMode = static_cast<GameMode>(s.mode);
    ItemLanes.lanes = s.lanes;
    Score = s.score;
    MaxItems = s.maxItems;
    GamePhase = s.gamePhase;
    MissStation = s.missStation;
    HeroColumn = s.heroColumn;
    HeroRow = s.heroRow;
    HeroReady = s.heroReady;
    MissCount = s.missCount;
    MissStep = s.missStep;
    HiScoreA = std::max(HiScoreA, s.hiScoreA);
    HiScoreB = std::max(HiScoreB, s.hiScoreB);
    GameAHeld = s.held[0];
    GameBHeld = s.held[1];
    TimeHeld = s.held[2];
    LeftArrowHeld = s.held[3];
    UpArrowHeld = s.held[4];
    RightArrowHeld = s.held[5];
    DownArrowHeld = s.held[6];
    Paused = s.paused;
    KeysTakenByResume.assign(s.keysTaken.begin(), s.keysTaken.end());
    ButtonsTakenByResume = s.buttonsTaken;
    const auto timers = allTimers(*this);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        timers[i]->restore(s.timers[i]);
    }
    for (int i = 0; i < SavedState::kLcdImageCount; ++i) {
        face_.setVisible(static_cast<ImageId>(index(SavedState::kFirstLcdImage) + i),
                         s.lit[static_cast<std::size_t>(i)]);
    }
    const SegmentTables& tables = segments.tables();
    for (std::size_t i = 0; i < tables.DigitSlots.size(); ++i) {
        const ImageId slot = tables.DigitSlots[i];
        if (s.digits[i] == SavedState::kDigitOther) {
            continue;
        }
        if (s.digits[i] == SavedState::kDigitClear) {
            face_.clearPicture(slot);
        } else {
            face_.copyPicture(slot, tables.NumberGlyphs[s.digits[i]]);
        }
    }
    return true;
}

} // namespace brelko
