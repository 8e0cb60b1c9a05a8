#include "host/lcd_text.h"

#include <vector>

namespace brelko {

namespace {

// Positions first and first + 1 as a number, a clear tens position (or, unless kept, a zero there) left
// out; empty while the units position shows no digit.
std::string twoDigits(const Segments& segments, int first, bool keepZeroTens) {
    const int tens = segments.shownDigit(first);
    const int units = segments.shownDigit(first + 1);
    if (units < 0) {
        return {};
    }
    std::string text;
    if (tens > 0 || (tens == 0 && keepZeroTens)) {
        text += static_cast<char>('0' + tens);
    }
    return text + static_cast<char>('0' + units);
}

// The time on the panel, "10:42" or "9:07", with AM or PM where one is lit; empty before the first
// figures are drawn.
std::string panelTime(const HandheldState& state, const LcdWords& words) {
    const Segments& segments = state.segments;
    const std::string hours = twoDigits(segments, 1, true);
    const std::string minutes = twoDigits(segments, 3, true);
    if (hours.empty() || minutes.size() != 2) {
        return {};
    }
    std::string time = hours + ":" + minutes;
    const Face& face = segments.face();
    if (face.image(ImageId::im_panel_time_am).visible) {
        return filledIn(words.am, {time});
    }
    if (face.image(ImageId::im_panel_time_pm).visible) {
        return filledIn(words.pm, {time});
    }
    return time;
}

std::string dateReading(const HandheldState& state, const LcdWords& words) {
    const std::string month = twoDigits(state.segments, 1, false);
    const std::string day = twoDigits(state.segments, 3, false);
    return month.empty() || day.empty() ? std::string() : filledIn(words.monthAndDay, {month, day});
}

// A clock mode's name, with what its panel shows once it shows something.
std::string withReading(const std::string& name, const std::string& reading, const LcdWords& words) {
    return reading.empty() ? name : filledIn(words.reading, {name, reading});
}

std::string missText(int count, const LcdWords& words) {
    return count == 1 ? words.oneMiss : filledIn(words.misses, {std::to_string(count)});
}

std::string gameText(const HandheldState& state, const LcdWords& words) {
    const bool gameA = state.currentMode == ModeGameAReady || state.currentMode == ModeGameA;
    std::string name = gameA ? words.gameA : words.gameB;
    if (state.gamePaused) {
        name = filledIn(words.paused, {name});
    }
    if (state.currentMode == ModeGameAReady || state.currentMode == ModeGameBReady) {
        return filledIn(words.ready, {name, std::to_string(gameA ? state.hiScoreA : state.hiScoreB)});
    }
    return filledIn(words.playing, {name, std::to_string(state.score), missText(state.missCount, words)});
}

} // namespace

std::string filledIn(const std::string& pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n =
            next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
        if (pattern[i] == '%' && n < values.size()) {
            text += values[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string lcdText(const HandheldState& state, const LcdWords& words) {
    const Face& face = state.segments.face();
    switch (state.currentMode) {
    case ModeAllSegments:
        return face.image(ImageId::im_panel_time_1).visible ? words.allSegments : std::string();
    case ModeTime1:
        return withReading(words.time1, panelTime(state, words), words);
    case ModeTime2:
        return withReading(words.time2, panelTime(state, words), words);
    case ModeAlarm:
        return withReading(words.alarm, panelTime(state, words), words);
    case ModeChrono:
        return withReading(words.chrono, panelTime(state, words), words);
    case ModeDate:
        return withReading(words.date, dateReading(state, words), words);
    case ModeGameAReady:
    case ModeGameBReady:
    case ModeGameA:
    case ModeGameB:
        return gameText(state, words);
    case ModeGameOver:
        return filledIn(words.over, {face.image(ImageId::im_panel_game_a).visible ? words.gameA : words.gameB,
                                     std::to_string(state.score)});
    }
    return {};
}

} // namespace brelko
