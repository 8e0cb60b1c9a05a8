#include "libretro/png_decoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <zlib.h>

namespace brelko {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The format's own limit on a side.
constexpr std::uint32_t kMaxSide = 0x7FFFFFFFU;

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colourType = 0;
    int channels = 0;
};

// The channels of a colour type, and whether the depth is one the type allows; 0 when not.
int channelsOf(int colourType, int depth) {
    const auto depthIn = [depth](std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
    };
    switch (colourType) {
    case 0:
        return depthIn({1, 2, 4, 8, 16}) ? 1 : 0;
    case 2:
        return depthIn({8, 16}) ? 3 : 0;
    case 3:
        return depthIn({1, 2, 4, 8}) ? 1 : 0;
    case 4:
        return depthIn({8, 16}) ? 2 : 0;
    case 6:
        return depthIn({8, 16}) ? 4 : 0;
    default:
        return 0;
    }
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; false for a filter type the format does not have.
bool unfilter(std::vector<std::uint8_t>& data, std::size_t rows, std::size_t rowBytes,
              std::size_t pixelBytes) {
    std::vector<std::uint8_t> zero(rowBytes, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* row = &data[y * (rowBytes + 1)];
        const std::uint8_t filter = row[0];
        std::uint8_t* line = row + 1;
        const std::uint8_t* above = y == 0 ? zero.data() : &data[(y - 1) * (rowBytes + 1) + 1];
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= pixelBytes ? line[i - pixelBytes] : 0;
            const int up = above[i];
            const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
            int add = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                add = left;
                break;
            case 2:
                add = up;
                break;
            case 3:
                add = (left + up) / 2;
                break;
            case 4:
                add = paeth(left, up, upLeft);
                break;
            default:
                return false;
            }
            line[i] = static_cast<std::uint8_t>(line[i] + add);
        }
    }
    return true;
}

// Sample number i of a row, at the header's depth, as read from the file (not yet scaled).
int sampleAt(const std::uint8_t* line, std::size_t i, int depth) {
    switch (depth) {
    case 16:
        return line[2 * i] << 8 | line[2 * i + 1];
    case 8:
        return line[i];
    default: {
        const std::size_t bit = i * static_cast<std::size_t>(depth);
        const int shift = 8 - depth - static_cast<int>(bit % 8);
        return (line[bit / 8] >> shift) & ((1 << depth) - 1);
    }
    }
}

// A sample scaled to eight bits.
std::uint32_t eightBits(int sample, int depth) {
    if (depth == 16) {
        return static_cast<std::uint32_t>(sample >> 8);
    }
    return static_cast<std::uint32_t>(sample * 255 / ((1 << depth) - 1));
}

std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

} // namespace

std::optional<DecodedPixels> decodePng(std::span<const std::uint8_t> file,
                                       const std::function<bool(int width, int height)>& allow) {
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    Header header;
    std::vector<std::uint32_t> palette;
    // A grey or colour key from tRNS, as raw samples; none while negative.
    std::array<int, 3> key{-1, -1, -1};
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    std::size_t at = kSignature.size();
    while (!ended) {
        if (file.size() - at < 12) {
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian(file, at);
        if (length > file.size() - at - 12) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> typed = file.subspan(at + 4, std::size_t{length} + 4);
        const std::span<const std::uint8_t> data = typed.subspan(4);
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size())));
        if (crc != bigEndian(file, at + 8 + length)) {
            return std::nullopt;
        }
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        const bool first = at == kSignature.size();
        at += std::size_t{length} + 12;
        if (first != (type == "IHDR")) {
            return std::nullopt;
        }
        if (type == "IHDR") {
            if (length != 13 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
                return std::nullopt; // unknown compression or filter method, or interlaced
            }
            header.width = bigEndian(data, 0);
            header.height = bigEndian(data, 4);
            header.depth = data[8];
            header.colourType = data[9];
            header.channels = channelsOf(header.colourType, header.depth);
            if (header.channels == 0 || header.width == 0 || header.height == 0 || header.width > kMaxSide ||
                header.height > kMaxSide ||
                !allow(static_cast<int>(header.width), static_cast<int>(header.height))) {
                return std::nullopt;
            }
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length / 3 > 256) {
                return std::nullopt;
            }
            for (std::size_t i = 0; i < length / 3; ++i) {
                palette.push_back(argb(255, data[3 * i], data[3 * i + 1], data[3 * i + 2]));
            }
        } else if (type == "tRNS") {
            if (header.colourType == 3) {
                for (std::size_t i = 0; i < std::min<std::size_t>(length, palette.size()); ++i) {
                    palette[i] = (palette[i] & 0xFFFFFFU) | std::uint32_t{data[i]} << 24;
                }
            } else if (header.colourType == 0 && length == 2) {
                key[0] = data[0] << 8 | data[1];
            } else if (header.colourType == 2 && length == 6) {
                key = {data[0] << 8 | data[1], data[2] << 8 | data[3], data[4] << 8 | data[5]};
            }
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            return std::nullopt; // a critical chunk this decoder does not know
        }
    }
    if (header.colourType == 3 && palette.empty()) {
        return std::nullopt;
    }

    const std::size_t width = header.width;
    const std::size_t height = header.height;
    const std::size_t bitsPerPixel = static_cast<std::size_t>(header.channels * header.depth);
    const std::size_t rowBytes = (width * bitsPerPixel + 7) / 8;
    const std::size_t pixelBytes = std::max<std::size_t>(1, bitsPerPixel / 8);
    if (rowBytes + 1 > std::numeric_limits<uLongf>::max() / height) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw(height * (rowBytes + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size() || !unfilter(raw, height, rowBytes, pixelBytes)) {
        return std::nullopt;
    }

    DecodedPixels out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(width * height);
    const int depth = header.depth;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &raw[y * (rowBytes + 1) + 1];
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t s = x * static_cast<std::size_t>(header.channels);
            std::uint32_t pixel = 0;
            switch (header.colourType) {
            case 0: {
                const int grey = sampleAt(line, s, depth);
                const std::uint32_t v = eightBits(grey, depth);
                pixel = argb(grey == key[0] ? 0 : 255, v, v, v);
                break;
            }
            case 2: {
                const int r = sampleAt(line, s, depth);
                const int g = sampleAt(line, s + 1, depth);
                const int b = sampleAt(line, s + 2, depth);
                const bool keyed = r == key[0] && g == key[1] && b == key[2];
                pixel = argb(keyed ? 0 : 255, eightBits(r, depth), eightBits(g, depth), eightBits(b, depth));
                break;
            }
            case 3: {
                const auto entry = static_cast<std::size_t>(sampleAt(line, s, depth));
                if (entry >= palette.size()) {
                    return std::nullopt;
                }
                pixel = palette[entry];
                break;
            }
            case 4: {
                const std::uint32_t v = eightBits(sampleAt(line, s, depth), depth);
                pixel = argb(eightBits(sampleAt(line, s + 1, depth), depth), v, v, v);
                break;
            }
            default:
                pixel = argb(eightBits(sampleAt(line, s + 3, depth), depth),
                             eightBits(sampleAt(line, s, depth), depth),
                             eightBits(sampleAt(line, s + 1, depth), depth),
                             eightBits(sampleAt(line, s + 2, depth), depth));
                break;
            }
            out.pixels[y * width + x] = pixel;
        }
    }
    return out;
}

} // namespace brelko
