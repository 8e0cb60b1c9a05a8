#include "sound/fpu_control.h"

namespace brelko {

#if defined(__i386__) || defined(__x86_64__)

namespace {

std::uint16_t readControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void writeControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}

} // namespace

FpuControlGuard::FpuControlGuard() : saved_(readControlWord()) {
    writeControlWord(kMaskedControlWord);
}

FpuControlGuard::~FpuControlGuard() {
    // Flags raised while masked would trap at once under a restored word that unmasks them.
    asm volatile("fnclex");
    writeControlWord(saved_);
}

#else

FpuControlGuard::FpuControlGuard() = default;
FpuControlGuard::~FpuControlGuard() = default;

#endif

} // namespace brelko
