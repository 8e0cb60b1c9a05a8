#pragma once

#include "game/handheld.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brelko {

// Where a front end keeps the game left at the end of a run until the next start.
class LeftGameStore {
public:
    virtual ~LeftGameStore() = default;
    // At most the first `limit` bytes kept; nothing when nothing is kept there.
    virtual std::optional<std::vector<std::uint8_t>> read(std::size_t limit) = 0;
    // Replaces what is kept, whole or not at all; the reason when it cannot.
    virtual std::optional<std::string> write(std::span<const std::uint8_t> bytes) = 0;
    virtual void remove() = 0;
    // Its name in a message: the file's path.
    virtual std::string name() const = 0;
};

// A game in progress when the program ends is kept, paused, and offered at the next start: resume()
// takes it back paused, its game indicator blinking, and any button then goes on. Starting a new game
// discards it; so does a state that is damaged, from another version or older than 30 days, found at the
// start and told once. The setting ResumeGames turns keeping and offering off.
class LeftGame {
public:
    // `now` gives the seconds since 1970; `tell` takes a line for the user (standard error).
    LeftGame(Handheld& handheld, Settings& settings, LeftGameStore& store, std::function<std::int64_t()> now,
             std::function<void(const std::string&)> tell);

    // Looks at what the last run left, once the settings are open: a game to take back is offered;
    // anything else kept there is removed, and told.
    void lookAtStart();
    bool offered() const { return offered_; }
    // Takes the offered game back, paused; false when none is offered or the handheld refuses it.
    bool resume();
    // To be called after every press of a button or key that reached the handheld: a game started while
    // one is offered discards the one offered.
    void handheldChanged();
    // The run ends: a game in progress is paused, let go of every button and key, and kept. Only the
    // first call does anything.
    void programEnds();

    // Called when the offer opens or closes.
    std::function<void()> onChange;

private:
    void withdraw();
    void discard(const std::string& why);

    Handheld& handheld_;
    Settings& settings_;
    LeftGameStore& store_;
    std::function<std::int64_t()> now_;
    std::function<void(const std::string&)> tell_;
    std::vector<std::uint8_t> state_;
    bool offered_ = false;
    bool told_ = false;
    bool ended_ = false;
};

} // namespace brelko
