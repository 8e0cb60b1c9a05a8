#pragma once

#include <cstdint>
#include <string>

namespace brelko::test {

// The parts of a WAV file, each of which a test may spoil.
struct WavParts {
    std::string riff = "RIFF";
    std::string wave = "WAVE";
    std::uint16_t formatTag = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t formatSize = 16;
    std::string before;                 // whole chunks between the format and the data chunk
    std::uint32_t dataBytes = 2000;     // the sound that is there
    std::int64_t claimedDataBytes = -1; // what the data chunk's header says; -1: the truth
    bool formatFirst = true;            // false: the format chunk follows the data chunk
};

inline std::string little(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return text;
}

inline std::string chunk(const std::string& id, const std::string& body) {
    // An odd-sized chunk is followed by a pad byte.
    return id + little(static_cast<std::uint32_t>(body.size()), 4) + body +
           std::string(body.size() % 2, '\0');
}

inline std::string wavBytes(const WavParts& p) {
    const std::uint32_t blockAlign = p.channels * ((p.bitsPerSample + 7) / 8);
    std::string format = little(p.formatTag, 2) + little(p.channels, 2) + little(p.rate, 4) +
                         little(p.rate * blockAlign, 4) + little(blockAlign, 2) + little(p.bitsPerSample, 2);
    format.resize(p.formatSize, '\0');
    const std::string formatChunk = "fmt " + little(p.formatSize, 4) + format;
    const auto claimed =
        static_cast<std::uint32_t>(p.claimedDataBytes < 0 ? p.dataBytes : p.claimedDataBytes);
    std::string sound(p.dataBytes, '\0');
    for (std::size_t i = 1; i < sound.size(); i += 2) {
        sound[i] = 0x10; // a steady level, so a played sample is heard
    }
    const std::string dataChunk = "data" + little(claimed, 4) + sound;
    const std::string body =
        p.wave + (p.formatFirst ? formatChunk + p.before + dataChunk : p.before + dataChunk + formatChunk);
    return p.riff + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

} // namespace brelko::test
