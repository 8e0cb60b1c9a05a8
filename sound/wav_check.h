#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace brelko {

// The most a sample may take once the mixer has converted it to its own rate and channels: 64 MiB,
// over six minutes at 22050 Hz in 16-bit stereo.
constexpr std::uint64_t kMaxMixedSampleBytes = std::uint64_t{64} * 1024 * 1024;

// Whether the stream holds a WAV file whose sound the mixer may load: a RIFF WAVE with a format chunk
// before its data chunk, the data whole within the file's size, and the sound, converted to mixRate
// and outputChannels of 16 bits, within kMaxMixedSampleBytes. A file cut short, one whose header claims
// more than it holds, or one that is not a WAV at all, is refused before the mixer reads a byte of it.
// Whether the mixer understands the encoding is left to the mixer.
bool wavFitsMixer(std::istream& in, std::uint64_t fileSize, int mixRate, int outputChannels);

// The same for a file; a file that cannot be read is refused.
bool wavFileFitsMixer(const std::string& path, int mixRate, int outputChannels);

} // namespace brelko
