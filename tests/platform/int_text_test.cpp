#include "platform/int_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace brelko {
namespace {

constexpr std::int32_t kFallback = -777;

struct IntCase {
    std::string text;
    std::int32_t expected; // kFallback when the text is not an integer
};

class IntTextTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntTextTest, ReadsOrFallsBack) {
    const IntCase& c = GetParam();
    EXPECT_EQ(parseIntText(c.text, kFallback), c.expected) << '"' << c.text << '"';
    std::int32_t out = 12345;
    EXPECT_EQ(tryParseIntText(c.text, out), c.expected != kFallback) << '"' << c.text << '"';
    if (c.expected != kFallback) {
        EXPECT_EQ(out, c.expected);
    } else {
        EXPECT_EQ(out, 12345) << "a failed read leaves the output alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntTextTest,
                         ::testing::Values(
                             // decimal, signs and blanks
                             IntCase{"0", 0}, IntCase{"27", 27}, IntCase{"-1", -1}, IntCase{" -1", -1},
                             IntCase{"\t 42", 42}, IntCase{"+5", 5}, IntCase{"-0", 0}, IntCase{"007", 7},
                             IntCase{"000000000000000000012", 12},
                             // hexadecimal after $, x or 0x in either case
                             IntCase{"$10", 16}, IntCase{"x1F", 31}, IntCase{"X1f", 31}, IntCase{"0X10", 16},
                             IntCase{"0xff", 255}, IntCase{"$00ff00ff", 0xff00ff}, IntCase{"-$10", -16},
                             IntCase{" $7FFFFFFF", 2147483647}, IntCase{"-0x80000000", -2147483647 - 1},
                             // the 32-bit range
                             IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
                             IntCase{"2147483648", kFallback}, IntCase{"-2147483649", kFallback},
                             IntCase{"$80000000", kFallback}, IntCase{"99999999999999999999", kFallback},
                             // not integers
                             IntCase{"", kFallback}, IntCase{" ", kFallback}, IntCase{"abc", kFallback},
                             IntCase{"1.5", kFallback}, IntCase{"12abc", kFallback},
                             IntCase{"12 ", kFallback}, IntCase{"0x", kFallback}, IntCase{"$", kFallback},
                             IntCase{"x", kFallback}, IntCase{"-", kFallback}, IntCase{"+", kFallback},
                             IntCase{"- 5", kFallback}, IntCase{"--5", kFallback}, IntCase{"+-5", kFallback},
                             IntCase{"0x-5", kFallback}, IntCase{"$$1", kFallback},
                             IntCase{"0b101", kFallback}, IntCase{"1e3", kFallback}, IntCase{"$G", kFallback},
                             IntCase{"Center", kFallback}, IntCase{std::string("1\0", 2), kFallback}));

TEST(IntTextTest, TheFallbackIsTheCallersOwn) {
    EXPECT_EQ(parseIntText("nil", 374), 374);
    EXPECT_EQ(parseIntText("nil", -1), -1);
    EXPECT_EQ(parseIntText("3", -1), 3);
}

} // namespace
} // namespace brelko
