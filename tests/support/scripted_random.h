#pragma once

#include "platform/random_source.h"

#include <deque>

namespace brelko::test {

// Draws the scripted values in order, then fallback for ever.
class ScriptedRandom : public RandomSource {
public:
    int draw0to3() override {
        ++draws;
        if (values.empty()) {
            return fallback;
        }
        const int value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<int> values;
    int fallback = 0;
    int draws = 0;
};

} // namespace brelko::test
