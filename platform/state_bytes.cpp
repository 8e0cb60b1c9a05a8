#include "platform/state_bytes.h"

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

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

} // namespace brelko
