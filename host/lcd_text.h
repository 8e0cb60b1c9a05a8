#pragma once

#include "game/handheld_state.h"
#include "platform/shown_text.h"

#include <array>
#include <initializer_list>
#include <string>

namespace brelko {

// The words the LCD's text is made of, %1 and %2 standing for what the LCD shows. A front end puts its
// translations in; the defaults are the English ones.
struct LcdWords {
    std::string allSegments = shownText("All segments lit");
    std::string time1 = shownText("TIME 1");
    std::string time2 = shownText("TIME 2");
    std::string alarm = shownText("Alarm");
    std::string chrono = shownText("Chronograph");
    std::string date = shownText("Date");
    // A clock mode's name and what its panel shows.
    std::string reading = shownText("%1, %2");
    std::string monthAndDay = shownText("month %1, day %2");
    std::string am = shownText("%1 AM");
    std::string pm = shownText("%1 PM");
    std::string gameA = shownText("Game A");
    std::string gameB = shownText("Game B");
    std::string paused = shownText("%1 paused");
    std::string ready = shownText("%1, high score %2");
    std::string playing = shownText("%1, score %2, %3");
    std::string oneMiss = shownText("1 miss");
    std::string misses = shownText("%1 misses");
    std::string over = shownText("%1 over, score %2");

    // Every word, for a front end to translate in place.
    std::array<std::string*, 18> all() {
        return {&allSegments, &time1, &time2, &alarm,  &chrono, &date,    &reading, &monthAndDay, &am,
                &pm,          &gameA, &gameB, &paused, &ready,  &playing, &oneMiss, &misses,      &over};
    }
};

// What the LCD shows, in words, for a screen reader: "TIME 1, 10:42 AM", "Game A, score 12, 2 misses",
// "Game A paused, score 12, 2 misses". The clock's figures are read off the digit positions, so the text
// follows the display; empty while the LCD is still blank at start-up.
std::string lcdText(const HandheldState& state, const LcdWords& words = {});

// The pattern with %1, %2, ... replaced by the arguments in order.
std::string filledIn(const std::string& pattern, std::initializer_list<std::string> arguments);

} // namespace brelko
