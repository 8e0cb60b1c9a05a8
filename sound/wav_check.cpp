#include "sound/wav_check.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace brelko {

namespace {

// A WAV file this large is refused without reading it.
constexpr std::uint64_t kMaxFileBytes = kMaxMixedSampleBytes;

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bitsPerSample = 0;
};

// The little-endian number in count bytes.
std::uint32_t littleEndian(const char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return value;
}

bool readAt(std::istream& in, std::uint64_t offset, char* into, std::size_t size) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(into, static_cast<std::streamsize>(size)));
}

std::optional<Format> readFormat(std::istream& in, std::uint64_t offset, std::uint32_t size) {
    std::array<char, 16> bytes{};
    if (size < bytes.size() || !readAt(in, offset, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return Format{static_cast<std::uint16_t>(littleEndian(&bytes[2], 2)), littleEndian(&bytes[4], 4),
                  static_cast<std::uint16_t>(littleEndian(&bytes[14], 2))};
}

// An upper bound of the bytes the mixer holds for dataBytes of sound in this format: at least 4 bits a
// sample (the compressed encodings), resampled to mixRate and widened to 16 bits in every channel.
bool fitsMixer(const Format& format, std::uint32_t dataBytes, int mixRate, int outputChannels) {
    if (format.channels == 0 || format.rate == 0) {
        return false;
    }
    const double bits = std::max<std::uint16_t>(format.bitsPerSample, 4);
    const double frames = dataBytes * 8.0 / (bits * format.channels);
    const double mixed = frames * mixRate / format.rate * 2.0 * outputChannels;
    return mixed <= static_cast<double>(kMaxMixedSampleBytes);
}

} // namespace

bool wavFitsMixer(std::istream& in, std::uint64_t fileSize, int mixRate, int outputChannels) {
    std::array<char, 8> header{};
    std::array<char, 4> wave{};
    if (fileSize > kMaxFileBytes || !readAt(in, 0, header.data(), header.size()) ||
        !in.read(wave.data(), wave.size()) || std::string_view(header.data(), 4) != "RIFF" ||
        std::string_view(wave.data(), 4) != "WAVE") {
        return false;
    }
    std::optional<Format> format;
    for (std::uint64_t at = 12; at + 8 <= fileSize;) {
        if (!readAt(in, at, header.data(), header.size())) {
            return false;
        }
        const std::string_view id(header.data(), 4);
        const std::uint32_t size = littleEndian(&header[4], 4);
        const std::uint64_t body = at + 8;
        if (size > fileSize - body) {
            return false;
        }
        if (id == "fmt ") {
            format = readFormat(in, body, size);
        } else if (id == "data") {
            return format && fitsMixer(*format, size, mixRate, outputChannels);
        }
        at = body + size + (size & 1);
    }
    return false;
}

// Only a regular file is opened, so a FIFO in a sample's place is never waited on.
bool wavFileFitsMixer(const std::string& path, int mixRate, int outputChannels) {
    if (!isRegularFile(path)) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    return !error && in && wavFitsMixer(in, size, mixRate, outputChannels);
}

} // namespace brelko
