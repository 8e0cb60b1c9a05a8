#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace brelko {
namespace {

using Cosine = double (*)(double);

TEST(SharedLibraryTest, BindsTheCallsOfALoadedLibraryByName) {
    const SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.loaded());
    Cosine cosine = nullptr;
    ASSERT_TRUE(maths.bind("cos", cosine));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(SharedLibraryTest, AMissingLibraryOrCallBindsNothing) {
    const SharedLibrary maths("libm.so.6");
    const SharedLibrary missing("libbrelko-missing.so.0");
    EXPECT_FALSE(missing.loaded());
    struct Case {
        const char* name;
        const SharedLibrary& library;
        const char* call;
    } const cases[] = {
        {"a call the library lacks", maths, "brelko_no_such_call"},
        {"a library that is not there", missing, "cos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A call left from before must not survive a failed bind.
        Cosine cosine = [](double) { return 2.0; };
        EXPECT_FALSE(c.library.bind(c.call, cosine));
        EXPECT_EQ(cosine, nullptr);
    }
}

} // namespace
} // namespace brelko
