#include "platform/random_source.h"

#include <chrono>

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

} // namespace

SeededRandom::SeededRandom() : engine_(runSeed()) {}

int SeededRandom::draw0to3() {
    return std::uniform_int_distribution<int>(0, 3)(engine_);
}

} // namespace brelko
