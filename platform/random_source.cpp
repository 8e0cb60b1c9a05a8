#include "platform/random_source.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace brelko {

namespace {

// The system's entropy source mixed with the clock, so two runs never share a sequence even where
// random_device is deterministic.
std::uint64_t runSeed() {
    std::random_device device;
    const std::uint64_t entropy = (std::uint64_t{device()} << 32) ^ device();
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return entropy ^ (ticks * 0x9E3779B97F4A7C15ULL);
}

// SplitMix64: spreads one seed over the four words, so that no seed gives the all-zero state.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

SeededRandom::SeededRandom() {
    seed(runSeed());
}

void SeededRandom::seed(std::uint64_t value) {
    for (std::uint64_t& word : words_) {
        word = splitMix(value);
    }
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = rotateLeft(words_[1] * 5, 7) * 9;
    const std::uint64_t t = words_[1] << 17;
    words_[2] ^= words_[0];
    words_[3] ^= words_[1];
    words_[1] ^= words_[2];
    words_[0] ^= words_[3];
    words_[2] ^= t;
    words_[3] = rotateLeft(words_[3], 45);
    return result;
}

// The top two bits: exactly uniform over 0..3, the same on every standard library.
int SeededRandom::draw0to3() {
    return static_cast<int>(next() >> 62);
}

// The generator never leaves the all-zero state once in it, nor reaches it from another.
bool SeededRandom::restore(const RandomState& state) {
    if (std::all_of(state.begin(), state.end(), [](std::uint64_t word) { return word == 0; })) {
        return false;
    }
    words_ = state;
    return true;
}

} // namespace brelko
