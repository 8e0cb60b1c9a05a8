#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brelko {

// A game left when the program ended, as a front end keeps it for the next start: the handheld's saved
// state with the moment it was saved (seconds since 1970) and the version of the program that saved it,
// closed by a checksum.
namespace resume_file {

// A game left is offered for 30 days; a state saved more than a day after now is from a wrong clock.
inline constexpr std::int64_t kKeptSeconds = std::int64_t{30} * 24 * 60 * 60;
inline constexpr std::int64_t kClockSlackSeconds = std::int64_t{24} * 60 * 60;

// What a front end reads into memory at most: one byte more than the longest file, so a longer one shows.
std::size_t readLimit();

std::vector<std::uint8_t> encode(std::span<const std::uint8_t> state, std::int64_t savedAt,
                                 std::string_view version);

enum class Verdict {
    Taken,        // a state the handheld can take, saved by this version within the time
    Damaged,      // cut, longer, changed, dated ahead of the clock, or holding a state the handheld
                  // cannot be in
    OtherVersion, // whole, but saved by another version of the program
    TooOld,       // whole, but saved more than kKeptSeconds ago
};

struct Decoded {
    Verdict verdict = Verdict::Damaged;
    // The handheld's saved state, when taken.
    std::vector<std::uint8_t> state;
    // The version that saved it, once the file is known to be whole.
    std::string version;
};

Decoded decode(std::span<const std::uint8_t> bytes, std::int64_t now, std::string_view version);

} // namespace resume_file

} // namespace brelko
