#pragma once

#include "host/left_game.h"

#include <filesystem>

namespace brelko {

// The game left at the end of a run, in Brelko50.game beside the settings file: read only when it is a
// regular file (links followed), written whole to a file of the owner's alone and renamed over the old
// one, so a run killed while it writes leaves the old game or the new one. Nothing is written onto, or
// removed from, a folder or special file standing at its place.
class LeftGameFile : public LeftGameStore {
public:
    // The file beside the settings file of this user.
    LeftGameFile();
    // The file at `path`, for the tests.
    explicit LeftGameFile(std::filesystem::path path);

    std::optional<std::vector<std::uint8_t>> read(std::size_t limit) override;
    std::optional<std::string> write(std::span<const std::uint8_t> bytes) override;
    void remove() override;
    std::string name() const override;

private:
    std::filesystem::path path() const;

    std::filesystem::path path_;
};

} // namespace brelko
