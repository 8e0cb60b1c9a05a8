#include "game/saved_state.h"

#include "display/stations.h"
#include "platform/state_bytes.h"

#include <algorithm>
#include <array>

namespace brelko {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic{'B', 'R', 'E', 'L', 'K', 'O', 'S', 'T'};
constexpr std::uint32_t kVersion = 1;
// The longest interval a timer of the handheld can have is the 30 s of game over; an hour is far past it.
constexpr int kLongestInterval = 3'600'000;

// Writes every field in the one order of the format.
struct Writer {
    ByteWriter& out;
    void operator()(std::int32_t value) { out.i32(value); }
    void operator()(std::int64_t value) { out.i64(value); }
    void operator()(std::uint64_t value) { out.u64(value); }
    void operator()(std::uint8_t value) { out.u8(value); }
    void operator()(bool value) { out.u8(value ? 1 : 0); }
};

// Reads them back in that order; a boolean other than 0 or 1 marks the block bad.
struct Reader {
    ByteReader& in;
    bool valid = true;
    void operator()(std::int32_t& value) { value = in.i32(); }
    void operator()(std::int64_t& value) { value = in.i64(); }
    void operator()(std::uint64_t& value) { value = in.u64(); }
    void operator()(std::uint8_t& value) { value = in.u8(); }
    void operator()(bool& value) {
        const std::uint8_t byte = in.u8();
        valid = valid && byte <= 1;
        value = byte == 1;
    }
};

// The one list of the fields, for writing (a const state) and for reading.
template <class Io, class State> void fields(Io& io, State& s) {
    io(s.mode);
    for (auto& row : s.lanes) {
        for (auto& cell : row) {
            io(cell);
        }
    }
    io(s.score);
    io(s.maxItems);
    io(s.gamePhase);
    io(s.missStation);
    io(s.heroColumn);
    io(s.heroRow);
    io(s.heroReady);
    io(s.missCount);
    io(s.missStep);
    io(s.hiScoreA);
    io(s.hiScoreB);
    for (auto& held : s.held) {
        io(held);
    }
    io(s.paused);
    for (auto& taken : s.buttonsTaken) {
        io(taken);
    }
    for (auto& timer : s.timers) {
        io(timer.interval);
        io(timer.enabled);
        io(timer.paused);
        io(timer.left);
    }
    for (auto& lit : s.lit) {
        io(lit);
    }
    for (auto& digit : s.digits) {
        io(digit);
    }
    for (auto& word : s.random) {
        io(word);
    }
}

// The keys a pause took: a count, then always kMaxKeysTaken slots.
void writeKeysTaken(ByteWriter& out, const std::vector<std::int32_t>& keys) {
    out.u8(static_cast<std::uint8_t>(keys.size()));
    for (std::size_t i = 0; i < SavedState::kMaxKeysTaken; ++i) {
        out.i32(i < keys.size() ? keys[i] : 0);
    }
}

bool readKeysTaken(ByteReader& in, std::vector<std::int32_t>& keys) {
    const std::size_t count = in.u8();
    keys.clear();
    for (std::size_t i = 0; i < SavedState::kMaxKeysTaken; ++i) {
        const std::int32_t key = in.i32();
        if (i < count) {
            keys.push_back(key);
        }
    }
    return count <= SavedState::kMaxKeysTaken;
}

bool isStation(int column, int row) {
    return std::any_of(kStations.begin(), kStations.end(),
                       [&](const Station& s) { return s.column == column && s.row == row; });
}

// The values every routine relies on: the ones that index a table or name a mode, and a timer's times.
bool possible(const SavedState& s) {
    if (s.mode < ModeAllSegments || s.mode > ModeGameOver) {
        return false;
    }
    for (const auto& row : s.lanes) {
        for (const int cell : row) {
            if (cell != CellEmpty && cell != CellItem && cell != CellCaught) {
                return false;
            }
        }
    }
    if (!isStation(s.heroColumn, s.heroRow) || s.missStation < 0 ||
        s.missStation > static_cast<int>(kStations.size()) || s.gamePhase < 1 || s.gamePhase > 4) {
        return false;
    }
    for (const TimerState& timer : s.timers) {
        if (timer.interval < 1 || timer.interval > kLongestInterval || timer.left < 0 ||
            timer.left > timer.interval) {
            return false;
        }
    }
    return std::all_of(s.digits.begin(), s.digits.end(),
                       [](std::uint8_t d) { return d <= SavedState::kDigitOther; });
}

} // namespace

std::vector<std::uint8_t> SavedState::encode() const {
    ByteWriter payload;
    Writer writer{payload};
    fields(writer, *this);
    writeKeysTaken(payload, keysTaken);

    ByteWriter block;
    block.bytes(kMagic);
    block.u32(kVersion);
    block.u32(static_cast<std::uint32_t>(payload.data().size()));
    block.bytes(payload.data());
    block.u32(crc32(block.data()));
    return block.take();
}

std::size_t SavedState::encodedSize() {
    static const std::size_t size = SavedState{}.encode().size();
    return size;
}

std::optional<SavedState> SavedState::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != encodedSize()) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 4);
    ByteReader in(bytes);
    const std::span<const std::uint8_t> magic = in.bytes(kMagic.size());
    const std::uint32_t version = in.u32();
    const std::uint32_t length = in.u32();
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin(), kMagic.end()) || version != kVersion ||
        length != bytes.size() - kMagic.size() - 12) {
        return std::nullopt;
    }
    ByteReader check(bytes.last(4));
    if (crc32(body) != check.u32()) {
        return std::nullopt;
    }
    SavedState s;
    Reader reader{in};
    fields(reader, s);
    const bool keys = readKeysTaken(in, s.keysTaken);
    if (!in.ok() || !reader.valid || !keys || in.left() != 4 || !possible(s)) {
        return std::nullopt;
    }
    return s;
}

} // namespace brelko
