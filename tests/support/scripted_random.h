#pragma once

#include "platform/random_source.h"

#include <cstdint>
#include <deque>

namespace brelko::test {

// Draws the scripted values in order, then fallback for ever. Its state is its place in the script, so a
// restored state draws on from there.
class ScriptedRandom : public RandomSource {
public:
    int draw0to3() override {
        ++draws;
        if (values.empty()) {
            return fallback;
        }
        const int value = values.front();
        values.pop_front();
        taken_.push_back(value);
        return value;
    }

    RandomState state() const override {
        return {taken_.size(), static_cast<std::uint64_t>(draws), static_cast<std::uint64_t>(fallback), 0};
    }

    // Moves back or on through the script to the place the state names; a place past its end is refused.
    bool restore(const RandomState& state) override {
        if (state[0] > taken_.size() + values.size()) {
            return false;
        }
        while (taken_.size() > state[0]) {
            values.push_front(taken_.back());
            taken_.pop_back();
        }
        while (taken_.size() < state[0]) {
            taken_.push_back(values.front());
            values.pop_front();
        }
        draws = static_cast<int>(state[1]);
        fallback = static_cast<int>(state[2]);
        return true;
    }

    std::deque<int> values;
    int fallback = 0;
    int draws = 0;

private:
    std::deque<int> taken_;
};

} // namespace brelko::test
