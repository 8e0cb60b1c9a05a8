#include "sound/wav_check.h"
#include "tests/sound/wav_bytes.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace brelko::test {
namespace {

struct WavCase {
    const char* name;
    WavParts parts;
    bool fits;
    std::size_t cutTo = std::string::npos; // the file ends here
};

class WavCheckTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavCheckTest, RefusesWhatIsNotWholeOrTooLargeForTheMixer) {
    const std::string bytes = wavBytes(GetParam().parts).substr(0, GetParam().cutTo);
    std::istringstream in(bytes);
    EXPECT_EQ(wavFitsMixer(in, bytes.size(), 22050, 2), GetParam().fits);
}

WavParts with(void (*change)(WavParts&)) {
    WavParts parts;
    change(parts);
    return parts;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WavCheckTest,
    ::testing::Values(
        WavCase{"Whole", {}, true},
        WavCase{"OtherChunksBeforeTheData", with([](WavParts& p) { p.before = chunk("LIST", "odd"); }), true},
        WavCase{"LongerFormatChunk", with([](WavParts& p) { p.formatSize = 18; }), true},
        WavCase{"EightBitStereoAtEightKilohertz", with([](WavParts& p) {
                    p.bitsPerSample = 8;
                    p.channels = 2;
                    p.rate = 8000;
                }),
                true},
        WavCase{"CutShortInTheData", {}, false, 1000}, WavCase{"CutShortInTheHeader", {}, false, 30},
        WavCase{"Empty", {}, false, 0},
        WavCase{"ClaimsGigabytesOfData", with([](WavParts& p) { p.claimedDataBytes = 0xFFFFFF00; }), false},
        WavCase{"ClaimsOneByteMore", with([](WavParts& p) { p.claimedDataBytes = p.dataBytes + 1; }), false},
        WavCase{"OtherChunkClaimsGigabytes",
                with([](WavParts& p) { p.before = "JUNK" + little(0xFFFFFFF0, 4); }), false},
        WavCase{"NotRiff", with([](WavParts& p) { p.riff = "RIFX"; }), false},
        WavCase{"NotWave", with([](WavParts& p) { p.wave = "AVI "; }), false},
        WavCase{"FormatAfterTheData", with([](WavParts& p) { p.formatFirst = false; }), false},
        WavCase{"FormatChunkTooShort", with([](WavParts& p) { p.formatSize = 12; }), false},
        WavCase{"NoChannels", with([](WavParts& p) { p.channels = 0; }), false},
        WavCase{"NoRate", with([](WavParts& p) { p.rate = 0; }), false},
        // One second of 8-bit sound claimed to last 22050 seconds: gigabytes once resampled.
        WavCase{"OneHertzUpsampledToGigabytes", with([](WavParts& p) {
                    p.rate = 1;
                    p.bitsPerSample = 8;
                    p.dataBytes = 22050;
                }),
                false},
        // 16 MiB of 16-bit mono at 22050 Hz takes 32 MiB in stereo; at 11025 Hz, 64 MiB and a little.
        WavCase{"LargestThatFits", with([](WavParts& p) { p.dataBytes = 16 * 1024 * 1024; }), true},
        WavCase{"JustTooLargeOnceResampled", with([](WavParts& p) {
                    p.dataBytes = 16 * 1024 * 1024 + 2;
                    p.rate = 11025;
                }),
                false}),
    [](const ::testing::TestParamInfo<WavCase>& info) { return std::string(info.param.name); });

TEST(WavFileCheckTest, AMissingFileOrAFolderIsRefused) {
    EXPECT_FALSE(wavFileFitsMixer("/nonexistent/Gameover.wav", 22050, 2));
    EXPECT_FALSE(wavFileFitsMixer("/", 22050, 2));
}

} // namespace
} // namespace brelko::test
