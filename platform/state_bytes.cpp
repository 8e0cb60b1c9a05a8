#include "platform/state_bytes.h"

#include <array>

namespace brelko {

void ByteWriter::put(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t ByteReader::get(int width) {
    if (!ok_ || left() < static_cast<std::size_t>(width)) {
        ok_ = false;
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= std::uint64_t{bytes_[at_ + static_cast<std::size_t>(i)]} << (8 * i);
    }
    at_ += static_cast<std::size_t>(width);
    return value;
}

std::span<const std::uint8_t> ByteReader::bytes(std::size_t count) {
    if (!ok_ || left() < count) {
        ok_ = false;
        return {};
    }
    const std::span<const std::uint8_t> part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
}

namespace {

// The checksum of each byte value, so a byte takes one look-up instead of eight shifts: a saved state is
// checked at every frame of rewind and run-ahead.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes) {
        crc = (crc >> 8) ^ kCrcTable[(crc ^ byte) & 0xFFU];
    }
    return ~crc;
}

} // namespace brelko
