#pragma once

#include <array>
#include <cstdint>

namespace brelko {

// What a random source needs to repeat its draws from a moment on.
using RandomState = std::array<std::uint64_t, 4>;

// The game's random draw: a uniformly distributed integer 0..3.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw0to3() = 0;

    // The state as it is now, and a state taken back; a state this source can never be in is refused
    // and leaves the source as it was.
    virtual RandomState state() const = 0;
    virtual bool restore(const RandomState& state) = 0;
};

// A pseudo-random generator seeded differently on every run: xoshiro256**, whose whole state is four
// words, so a saved game carries it whole.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    void seed(std::uint64_t value);
    int draw0to3() override;
    RandomState state() const override { return words_; }
    bool restore(const RandomState& state) override;

private:
    std::uint64_t next();

    RandomState words_{};
};

} // namespace brelko
