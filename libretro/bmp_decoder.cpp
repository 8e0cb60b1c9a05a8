#include "libretro/bmp_decoder.h"

#include <cstdlib>

namespace brelko {

namespace {

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= std::uint32_t{bytes[at + static_cast<std::size_t>(i)]} << (8 * i);
    }
    return value;
}

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr int kMaxSide = 16384;

} // namespace

std::optional<DecodedBitmap> decodeBmp(std::span<const std::uint8_t> file,
                                       const std::function<bool(int width, int height)>& allow) {
    if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t dataAt = littleEndian(file, 10, 4);
    const std::uint32_t headerSize = littleEndian(file, 14, 4);
    const auto width = static_cast<std::int32_t>(littleEndian(file, 18, 4));
    const auto signedHeight = static_cast<std::int32_t>(littleEndian(file, 22, 4));
    const std::uint32_t bits = littleEndian(file, 28, 2);
    const std::uint32_t compression = littleEndian(file, 30, 4);
    std::uint32_t colours = littleEndian(file, 46, 4);
    const bool topDown = signedHeight < 0;
    const std::int64_t height = std::abs(std::int64_t{signedHeight});
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (headerSize < kInfoHeader || compression != kUncompressed || (!paletted && bits != 24 && bits != 32) ||
        width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        !allow(width, static_cast<int>(height))) {
        return std::nullopt;
    }
    if (paletted && (colours == 0 || colours > (1U << bits))) {
        colours = 1U << bits;
    }
    const std::size_t paletteAt = kFileHeader + headerSize;
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t rows = static_cast<std::size_t>(height);
    if ((paletted && paletteAt + std::size_t{colours} * 4 > file.size()) || dataAt > file.size() ||
        (file.size() - dataAt) / rowBytes < rows) {
        return std::nullopt;
    }
    DecodedBitmap out;
    out.twoColour = bits == 1;
    DecodedPixels& picture = out.picture;
    picture.width = width;
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t y = topDown ? row : rows - 1 - row;
        const std::size_t line = dataAt + row * rowBytes;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            std::uint32_t rgb = 0;
            if (paletted) {
                const std::size_t bit = x * bits;
                const std::uint32_t entry =
                    (file[line + bit / 8] >> (8 - bits - bit % 8)) & ((1U << bits) - 1);
                if (entry >= colours) {
                    return std::nullopt;
                }
                rgb = littleEndian(file, paletteAt + std::size_t{entry} * 4, 3);
            } else {
                rgb = littleEndian(file, line + x * (bits / 8), 3);
            }
            picture.pixels[y * static_cast<std::size_t>(width) + x] = 0xFF000000U | rgb;
        }
    }
    return out;
}

} // namespace brelko
