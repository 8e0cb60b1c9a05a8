#include "display/picture_cache_format.h"

#include <cstring>

namespace brelko::picture_cache {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

std::uint64_t rotate(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

} // namespace

void Checksum::add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (pendingBytes_ > 0 && size > 0) {
        pending_[pendingBytes_++] = *bytes++;
        --size;
        if (pendingBytes_ == pending_.size()) {
            addWord(pending_.data());
            pendingBytes_ = 0;
        }
    }
    // Bytes too few to make up the pending word stay pending.
    if (pendingBytes_ > 0) {
        return;
    }
    while (size >= 8 && words_ % lanes_.size() != 0) {
        addWord(bytes);
        bytes += 8;
        size -= 8;
    }
    addRounds(bytes, size / 32);
    bytes += size / 32 * 32;
    size %= 32;
    for (; size >= 8; bytes += 8, size -= 8) {
        addWord(bytes);
    }
    std::memcpy(pending_.data(), bytes, size);
    pendingBytes_ = size;
}

std::uint64_t Checksum::value() const {
    Checksum whole = *this;
    if (whole.pendingBytes_ > 0) {
        std::memset(whole.pending_.data() + whole.pendingBytes_, 0,
                    whole.pending_.size() - whole.pendingBytes_);
        whole.addWord(whole.pending_.data());
    }
    std::uint64_t value = whole.words_ * kPrime1;
    for (const std::uint64_t lane : whole.lanes_) {
        value = rotate(value ^ lane, 27) * kPrime2 + kPrime1;
    }
    return value;
}

// Whole rounds of four words, one to each lane in turn as addWord would give them, with the lanes in
// registers: the same hash at several times the speed.
void Checksum::addRounds(const unsigned char* bytes, std::size_t rounds) {
    std::uint64_t first = lanes_[0];
    std::uint64_t second = lanes_[1];
    std::uint64_t third = lanes_[2];
    std::uint64_t fourth = lanes_[3];
    for (std::size_t round = 0; round < rounds; ++round, bytes += 32) {
        std::uint64_t words[4];
        std::memcpy(words, bytes, sizeof words);
        first = rotate(first + words[0] * kPrime2, 31) * kPrime1;
        second = rotate(second + words[1] * kPrime2, 31) * kPrime1;
        third = rotate(third + words[2] * kPrime2, 31) * kPrime1;
        fourth = rotate(fourth + words[3] * kPrime2, 31) * kPrime1;
    }
    lanes_ = {first, second, third, fourth};
    words_ += rounds * lanes_.size();
}

void Checksum::addWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    std::uint64_t& lane = lanes_[words_++ % lanes_.size()];
    lane = rotate(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t checksumOf(const void* data, std::size_t size) {
    Checksum checksum;
    checksum.add(data, size);
    return checksum.value();
}

} // namespace brelko::picture_cache
