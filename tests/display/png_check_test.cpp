#include "display/png_check.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace brelko {
namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk whose header claims `claimed` bytes of data; the check sum is not looked at.
std::string chunk(const std::string& type, const std::string& data, std::uint32_t claimed) {
    return bigEndian(claimed) + type + data + std::string(4, '\0');
}
std::string chunk(const std::string& type, const std::string& data) {
    return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
const std::string kHeader = chunk("IHDR", std::string(13, '\1'));
const std::string kData = chunk("IDAT", std::string(20, '\2'));
const std::string kEnd = chunk("IEND", "");

struct PngCase {
    const char* name;
    std::string bytes;
    bool fits;
};

class PngCheckTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngCheckTest, EveryChunkLiesWithinTheFile) {
    std::istringstream in(GetParam().bytes);
    EXPECT_EQ(pngChunksFitFile(in, GetParam().bytes.size()), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PngCheckTest,
    ::testing::Values(
        PngCase{"Whole", kSignature + kHeader + kData + kEnd, true},
        PngCase{"BytesAfterTheEnd", kSignature + kHeader + kData + kEnd + "trailing", true},
        PngCase{"EmptyTextChunk", kSignature + kHeader + chunk("tEXt", "") + kData + kEnd, true},
        // The fuzzer's find: a text chunk claiming 900 MB, which the decoder allocated.
        PngCase{"ChunkClaimsHundredsOfMegabytes",
                kSignature + kHeader + chunk("tEXt", "a", 908931366) + kData + kEnd, false},
        PngCase{"ChunkClaimsOneByteMore",
                kSignature + kHeader + chunk("IDAT", std::string(20, '\2'), 21) + kEnd, false},
        PngCase{"CutShortInTheData", (kSignature + kHeader + kData + kEnd).substr(0, 40), false},
        PngCase{"NoEndChunk", kSignature + kHeader + kData, false},
        PngCase{"SignatureOnly", kSignature, false}, PngCase{"Empty", "", false},
        PngCase{"NotAPng", "GIF89a" + kHeader + kData + kEnd, false}),
    [](const ::testing::TestParamInfo<PngCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelko
