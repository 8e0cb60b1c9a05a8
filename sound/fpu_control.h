#pragma once

#include <cstdint>

namespace brelko {

// Masks every floating-point exception of the x87 unit for the guard's lifetime: the control word 0x133F
// (all exceptions masked, 64-bit precision, rounding to nearest) is set on construction and the previous
// word restored on destruction. Does nothing on processors without an x87 unit.
class FpuControlGuard {
public:
    static constexpr std::uint16_t kMaskedControlWord = 0x133F;

    FpuControlGuard();
    ~FpuControlGuard();
    FpuControlGuard(const FpuControlGuard&) = delete;
    FpuControlGuard& operator=(const FpuControlGuard&) = delete;

private:
    [[maybe_unused]] std::uint16_t saved_ = 0;
};

} // namespace brelko
