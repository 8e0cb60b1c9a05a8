#pragma once

#include <cstdint>
#include <random>

namespace brelko {

// The game's random draw: a uniformly distributed integer 0..3.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw0to3() = 0;
};

// A pseudo-random generator seeded differently on every run.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    void seed(std::uint64_t value) { engine_.seed(value); }
    int draw0to3() override;

private:
    std::mt19937_64 engine_;
};

} // namespace brelko
