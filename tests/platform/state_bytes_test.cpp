#include "platform/state_bytes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace brelko {
namespace {

TEST(StateBytesTest, NumbersReadBackAsWrittenInLittleEndianOrder) {
    ByteWriter out;
    out.u8(0xAB);
    out.i32(-2);
    out.u32(0x01020304U);
    out.i64(-1234567890123LL);
    out.u64(0x8000000000000001ULL);
    const std::vector<std::uint8_t> bytes = out.data();
    ASSERT_EQ(bytes.size(), 1U + 4 + 4 + 8 + 8);
    EXPECT_EQ(bytes[5], 0x04);
    EXPECT_EQ(bytes[8], 0x01);
    ByteReader in(bytes);
    EXPECT_EQ(in.u8(), 0xAB);
    EXPECT_EQ(in.i32(), -2);
    EXPECT_EQ(in.u32(), 0x01020304U);
    EXPECT_EQ(in.i64(), -1234567890123LL);
    EXPECT_EQ(in.u64(), 0x8000000000000001ULL);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.left(), 0U);
}

TEST(StateBytesTest, AReadPastTheEndGivesZeroAndFailsForGood) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ByteReader in(bytes);
    EXPECT_EQ(in.u32(), 0U);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.u8(), 0U) << "a short read is not taken back";
    EXPECT_TRUE(ByteReader(bytes).bytes(4).empty());
}

TEST(StateBytesTest, ChecksumIsTheCrc32OfZlibAndPng) {
    const std::string_view text = "123456789";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(crc32(bytes), 0xCBF43926U);
    EXPECT_EQ(crc32({}), 0U);
}

} // namespace
} // namespace brelko
