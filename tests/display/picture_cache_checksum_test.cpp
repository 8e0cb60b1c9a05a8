#include "display/picture_cache_format.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace brelko::picture_cache {
namespace {

std::vector<unsigned char> patternBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    for (std::size_t index = 0; index < count; ++index) {
        bytes[index] = static_cast<unsigned char>(index * 131 + 7);
    }
    return bytes;
}

// The hashes that caches on disk carry: a change of them would make every stored cache unreadable.
TEST(PictureCacheChecksumTest, KeepsTheHashesStoredCachesCarry) {
    const struct {
        std::size_t length;
        std::uint64_t hash;
    } cases[] = {
        {0, 0xd3fe0c56ea58ede0ull},   {5, 0x5e9e3168fb8b20bcull},    {8, 0x9fa5ffc315086c69ull},
        {31, 0x7d049ea261d0ea3bull},  {32, 0x873d09c502d28abcull},   {33, 0x46045488d03a751dull},
        {100, 0xe41ff54a890ef4b9ull}, {1000, 0xa37d4906abb0b248ull},
    };
    const std::vector<unsigned char> bytes = patternBytes(1000);
    for (const auto& test : cases) {
        EXPECT_EQ(checksumOf(bytes.data(), test.length), test.hash) << test.length << " bytes";
    }
}

// However the bytes come in pieces (partial words, words short of a whole round, whole rounds), the
// hash is the one of the bytes whole.
TEST(PictureCacheChecksumTest, PiecesHashAsTheWhole) {
    const std::vector<unsigned char> bytes = patternBytes(1000);
    const std::uint64_t whole = checksumOf(bytes.data(), bytes.size());
    for (const std::size_t piece : {1, 3, 8, 13, 24, 32, 40, 257}) {
        Checksum checksum;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            checksum.add(bytes.data() + at, std::min(piece, bytes.size() - at));
        }
        EXPECT_EQ(checksum.value(), whole) << "pieces of " << piece;
    }
}

} // namespace
} // namespace brelko::picture_cache
