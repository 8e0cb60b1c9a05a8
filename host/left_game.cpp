#include "host/left_game.h"

#include "host/resume_file.h"
#include "platform/one_line.h"
#include "platform/program_identity.h"
#include "platform/virtual_key_codes.h"

#include <utility>

namespace brelko {

LeftGame::LeftGame(Handheld& handheld, Settings& settings, LeftGameStore& store,
                   std::function<std::int64_t()> now, std::function<void(const std::string&)> tell)
    : handheld_(handheld), settings_(settings), store_(store), now_(std::move(now)), tell_(std::move(tell)) {}

void LeftGame::lookAtStart() {
    if (!settings_.read(setting::ResumeGames)) {
        return;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = store_.read(resume_file::readLimit());
    if (!bytes) {
        return;
    }
    resume_file::Decoded decoded = resume_file::decode(*bytes, now_(), kVersion);
    switch (decoded.verdict) {
    case resume_file::Verdict::Taken:
        state_ = std::move(decoded.state);
        offered_ = true;
        if (onChange) {
            onChange();
        }
        break;
    case resume_file::Verdict::Damaged:
        discard("it is damaged");
        break;
    case resume_file::Verdict::OtherVersion:
        discard("it was saved by another version of the program" +
                (decoded.version.empty() ? std::string() : " (" + oneLine(decoded.version) + ")"));
        break;
    case resume_file::Verdict::TooOld:
        discard("it was left more than 30 days ago");
        break;
    }
}

bool LeftGame::resume() {
    if (!offered_) {
        return false;
    }
    // Withdrawn first: the restore changes the handheld into a game, which is not a new one.
    withdraw();
    const std::vector<std::uint8_t> state = std::exchange(state_, {});
    if (!handheld_.restoreState(state)) {
        discard("it is damaged");
        return false;
    }
    handheld_.pause();
    return true;
}

void LeftGame::handheldChanged() {
    if (offered_ && inRunningGame(handheld_.state().currentMode)) {
        withdraw();
        state_.clear();
    }
}

void LeftGame::programEnds() {
    if (std::exchange(ended_, true) || !inRunningGame(handheld_.state().currentMode) ||
        !settings_.read(setting::ResumeGames)) {
        return;
    }
    handheld_.pause();
    // Nothing is held at the next start: the keys a pause took, the arrows and the buttons are let go
    // while paused, so none of them acts on the game.
    const std::vector<int> taken = handheld_.state().keysTakenByResume;
    for (const int key : taken) {
        handheld_.keyUp(key);
    }
    for (const int arrow : {vk::Left, vk::Up, vk::Right, vk::Down}) {
        handheld_.keyUp(arrow);
    }
    for (int button = 0; button < 7; ++button) {
        handheld_.release(static_cast<LogicalButton>(button));
    }
    const std::vector<std::uint8_t> bytes = resume_file::encode(handheld_.saveState(), now_(), kVersion);
    if (const std::optional<std::string> why = store_.write(bytes)) {
        tell_("the game in progress cannot be kept in " + oneLine(store_.name()) + ": " + *why);
    }
}

void LeftGame::withdraw() {
    offered_ = false;
    store_.remove();
    if (onChange) {
        onChange();
    }
}

void LeftGame::discard(const std::string& why) {
    store_.remove();
    if (!std::exchange(told_, true)) {
        tell_(oneLine(store_.name()) + ": the game left at the last exit is not resumed: " + why +
              "; it is removed");
    }
}

} // namespace brelko
