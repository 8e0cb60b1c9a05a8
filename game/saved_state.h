#pragma once

#include "display/image_id.h"
#include "game/handheld_state.h"
#include "platform/random_source.h"
#include "platform/timer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brelko {

// A handheld's whole state at one moment, as plain values: the mode, the game, the held buttons and
// the pause, every timer with the time it has left, the LCD and the random source's state. Written as a
// versioned block of fixed size with a checksum, so a damaged, truncated or foreign block is known before
// any of it is used.
struct SavedState {
    // The images the handheld lights and darkens: the pressed buttons' pictures up to the last hero pose.
    static constexpr ImageId kFirstLcdImage = ImageId::btn_1_nw_down;
    static constexpr ImageId kLastLcdImage = ImageId::im_hero_27_up;
    static constexpr int kLcdImageCount = index(kLastLcdImage) - index(kFirstLcdImage) + 1;
    // What a digit position holds: a digit's glyph 0..9, nothing, or a picture of its own (left as it is).
    static constexpr std::uint8_t kDigitClear = 10;
    static constexpr std::uint8_t kDigitOther = 11;
    // A pause takes at most one press of each bound key and arrow.
    static constexpr std::size_t kMaxKeysTaken = 16;
    // The clock displays' three timers, the game's five and the pause blink, in that order.
    static constexpr std::size_t kTimerCount = 9;

    std::int32_t mode = ModeAllSegments;
    decltype(ItemLaneTable<int>::lanes) lanes{};
    std::int32_t score = 0;
    std::int32_t maxItems = 0;
    std::int32_t gamePhase = 1;
    std::int32_t missStation = 0;
    std::int32_t heroColumn = 4;
    std::int32_t heroRow = 1;
    bool heroReady = false;
    std::int32_t missCount = 0;
    std::int32_t missStep = 0;
    std::int32_t hiScoreA = 0;
    std::int32_t hiScoreB = 0;
    // Game A, Game B, Time, then the arrows left, up, right, down.
    std::array<bool, 7> held{};
    bool paused = false;
    std::vector<std::int32_t> keysTaken;
    std::array<bool, 7> buttonsTaken{};
    std::array<TimerState, kTimerCount> timers{};
    std::array<bool, kLcdImageCount> lit{};
    std::array<std::uint8_t, std::tuple_size_v<decltype(SegmentTables::digitSlots)>> digits{};
    RandomState random{};

    bool operator==(const SavedState&) const = default;

    // The block of bytes, always of encodedSize() bytes.
    std::vector<std::uint8_t> encode() const;
    static std::size_t encodedSize();
    // The state in a block, or none when the block is not one this version wrote whole and unchanged, or
    // holds a value the handheld can never be in.
    static std::optional<SavedState> decode(std::span<const std::uint8_t> bytes);
};

} // namespace brelko
