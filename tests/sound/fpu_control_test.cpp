#include "sound/fpu_control.h"

#include <gtest/gtest.h>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace brelko {
namespace {

#if defined(__i386__) || defined(__x86_64__)

fpu_control_t controlWord() {
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    return word;
}

TEST(FpuControlGuard, MasksEveryExceptionWhileHeldAndRestoresTheWordAfter) {
    const fpu_control_t unmasked = _FPU_DEFAULT & ~_FPU_MASK_ZM;
    _FPU_SETCW(unmasked);
    {
        FpuControlGuard guard;
        EXPECT_EQ(controlWord() & 0x1F3F, 0x133F);
        // Division by zero in the x87 unit now gives infinity instead of a trap.
        volatile long double zero = 0.0L;
        volatile long double result = 1.0L / zero;
        EXPECT_TRUE(result > 1.0L);
    }
    EXPECT_EQ(controlWord() & 0x1F3F, unmasked & 0x1F3F);
    fpu_control_t original = _FPU_DEFAULT;
    _FPU_SETCW(original);
}

#endif

} // namespace
} // namespace brelko
