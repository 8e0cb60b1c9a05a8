#include "host/resume_file.h"

#include "game/handheld.h"
#include "game/saved_state.h"
#include "platform/state_bytes.h"

#include <algorithm>
#include <array>

namespace brelko::resume_file {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic{'B', 'R', 'E', 'L', 'K', 'O', 'G', 'M'};
constexpr std::uint32_t kFormat = 1;
// The version's text, cut to this many bytes and padded with zeros.
constexpr std::size_t kVersionBytes = 32;
// Magic, format, version, the time saved and the state's length; the checksum follows the state.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + kVersionBytes + 8 + 4;
// A state is a few hundred bytes; a file holding more is none of ours.
constexpr std::size_t kMaxStateBytes = std::size_t{64} * 1024;

} // namespace

std::size_t readLimit() {
    return kHeaderBytes + kMaxStateBytes + 4 + 1;
}

std::vector<std::uint8_t> encode(std::span<const std::uint8_t> state, std::int64_t savedAt,
                                 std::string_view version) {
    ByteWriter out;
    out.bytes(kMagic);
    out.u32(kFormat);
    std::array<std::uint8_t, kVersionBytes> text{};
    std::copy_n(version.begin(), std::min(version.size(), text.size()), text.begin());
    out.bytes(text);
    out.i64(savedAt);
    out.u32(static_cast<std::uint32_t>(state.size()));
    out.bytes(state);
    out.u32(crc32(out.data()));
    return out.take();
}

Decoded decode(std::span<const std::uint8_t> bytes, std::int64_t now, std::string_view version) {
    Decoded decoded;
    ByteReader in(bytes);
    const std::span<const std::uint8_t> magic = in.bytes(kMagic.size());
    const std::uint32_t format = in.u32();
    if (!in.ok() || !std::equal(magic.begin(), magic.end(), kMagic.begin(), kMagic.end())) {
        return decoded;
    }
    // A later format may lay out anything after its number.
    if (format != kFormat) {
        decoded.verdict = Verdict::OtherVersion;
        return decoded;
    }
    const std::span<const std::uint8_t> text = in.bytes(kVersionBytes);
    const std::int64_t savedAt = in.i64();
    const std::size_t length = in.u32();
    if (!in.ok() || length > kMaxStateBytes || bytes.size() != kHeaderBytes + length + 4) {
        return decoded;
    }
    const std::span<const std::uint8_t> state = in.bytes(length);
    if (crc32(bytes.first(bytes.size() - 4)) != in.u32()) {
        return decoded;
    }
    decoded.version.assign(text.begin(), std::find(text.begin(), text.end(), 0));
    if (decoded.version != version.substr(0, kVersionBytes)) {
        decoded.verdict = Verdict::OtherVersion;
        return decoded;
    }
    if (length != Handheld::savedStateSize() || !SavedState::decode(state) ||
        savedAt > now + kClockSlackSeconds) {
        return decoded;
    }
    if (now - savedAt > kKeptSeconds) {
        decoded.verdict = Verdict::TooOld;
        return decoded;
    }
    decoded.verdict = Verdict::Taken;
    decoded.state.assign(state.begin(), state.end());
    return decoded;
}

} // namespace brelko::resume_file
