#pragma once

#include "display/picture_budget.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace brelko::picture_cache {

// The picture cache file: a header, one record a picture, the version and path texts (together the
// file's description, each piece padded to whole 8-byte words), then the pixels, each picture's on a
// 64-byte boundary. The header's checksum covers every word of the description after its own field, and
// each record holds the checksum of its picture's pixels, which are checked when the picture is read.
inline constexpr std::array<char, 8> kMagic = {'B', 'R', 'L', 'K', 'P', 'I', 'C', 2};

struct Header {
    std::array<char, 8> magic;
    std::uint64_t fileSize;
    std::uint64_t checksum;
    std::uint64_t count;
    std::uint64_t versionOffset;
    std::uint64_t versionLength;
    // The bytes from the start of the file to the end of the last path: the part read at the opening.
    std::uint64_t descriptionSize;
};

struct Record {
    std::uint64_t pathOffset;
    std::uint64_t pathLength;
    std::int64_t fileSize;
    std::int64_t modifiedNs;
    std::uint64_t inode;
    std::int64_t changedNs;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t pixelOffset;
    std::uint64_t pixelChecksum;
    std::uint64_t transparent;
};

static_assert(sizeof(Header) % 8 == 0 && sizeof(Record) % 8 == 0);
inline constexpr std::size_t kChecked = offsetof(Header, checksum) + sizeof(std::uint64_t);
inline constexpr std::uint64_t kPixelAlignment = 64;

// The bounds of a file the program takes: what it costs to open is the description, at most 1 MiB, and
// the pictures it describes are no more than one run's picture budget could ever hold. Far more than any
// skin needs; a file past them is not taken.
inline constexpr std::uint64_t kMaxPictures = 4096;
inline constexpr std::uint64_t kMaxPathBytes = 4096;
inline constexpr std::uint64_t kMaxDescriptionBytes = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kMaxPixelBytes = static_cast<std::uint64_t>(kPictureBudgetBytes);
inline constexpr std::uint64_t kMaxFileBytes =
    kMaxDescriptionBytes + kMaxPixelBytes + kMaxPictures * kPixelAlignment;

// A word-wise hash in four independent lanes (the rounds of xxHash64), fast enough to check a few
// megabytes in well under a millisecond.
class Checksum {
public:
    // The bytes continue those added before.
    void add(const void* data, std::size_t size);
    // The hash of the bytes so far, a last partial word counted as if padded with zeros.
    std::uint64_t value() const;

private:
    void addWord(const unsigned char* bytes);
    void addRounds(const unsigned char* bytes, std::size_t rounds);

    std::array<std::uint64_t, 4> lanes_ = {1, 2, 3, 4};
    std::uint64_t words_ = 0;
    std::array<unsigned char, 8> pending_{};
    std::size_t pendingBytes_ = 0;
};

std::uint64_t checksumOf(const void* data, std::size_t size);

} // namespace brelko::picture_cache
