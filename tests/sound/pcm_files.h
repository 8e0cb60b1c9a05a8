#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace brelko::test {

// Writes 16-bit mono PCM at the given rate as a WAV file.
inline void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto put16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (const std::int16_t s : samples) {
        put16(static_cast<std::uint16_t>(s));
    }
}

// A steady level held for the given number of frames: mixed output shows it as that value, so a sample
// can be recognised in the output by its level.
inline std::vector<std::int16_t> steadyLevel(std::int16_t level, int frames) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames), level);
}

// Whether an output value is the given level; format conversion may round a level by a unit or two.
inline bool atLevel(std::int16_t value, int level) {
    return std::abs(value - level) <= 2;
}

// How many frames of [begin, end) are at the level.
inline long countAtLevel(const std::vector<std::int16_t>& frames, int level, std::size_t begin = 0,
                         std::size_t end = static_cast<std::size_t>(-1)) {
    long count = 0;
    for (std::size_t i = begin; i < frames.size() && i < end; ++i) {
        count += atLevel(frames[i], level) ? 1 : 0;
    }
    return count;
}

// The left channel of SDL's disk driver output: 16-bit stereo frames in the machine's byte order.
inline std::vector<std::int16_t> readLeftChannel(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left;
    for (std::size_t at = 0; at + 4 <= raw.size(); at += 4) {
        std::int16_t value = 0;
        std::memcpy(&value, raw.data() + at, sizeof value);
        left.push_back(value);
    }
    return left;
}

// The index of the first frame at or after `from` whose level is not zero, or -1.
inline long firstSoundingFrame(const std::vector<std::int16_t>& frames, std::size_t from = 0) {
    for (std::size_t i = from; i < frames.size(); ++i) {
        if (frames[i] != 0) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

} // namespace brelko::test
