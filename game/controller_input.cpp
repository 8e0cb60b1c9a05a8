#include "game/controller_input.h"

namespace brelko {

namespace {

constexpr int kPressAt = 16384;      // half of the travel
constexpr int kReleaseBelow = 10923; // a third of it

constexpr LogicalButton kButtonOf[] = {
    LogicalButton::NW,    // D-pad up
    LogicalButton::SW,    // D-pad down
    LogicalButton::NE,    // top face button
    LogicalButton::SE,    // bottom face button
    LogicalButton::Time,  // left face button
    LogicalButton::GameA, // Start
    LogicalButton::GameB, // Back
};

// Stick directions are numbered after the buttons: up, then down, of each stick.
constexpr int kFirstStickControl = 7;
constexpr LogicalButton kUpOf[] = {LogicalButton::NW, LogicalButton::NE};
constexpr LogicalButton kDownOf[] = {LogicalButton::SW, LogicalButton::SE};

int index(LogicalButton button) {
    return static_cast<int>(button);
}

} // namespace

void ControllerInput::buttonChanged(int controller, PadButton button, bool down) {
    const Control control{controller, static_cast<int>(button)};
    if (down) {
        hold(control, kButtonOf[static_cast<int>(button)]);
    } else {
        letGo(control);
    }
}

void ControllerInput::stickMoved(int controller, PadStick stick, int value) {
    const int s = static_cast<int>(stick);
    const Control up{controller, kFirstStickControl + 2 * s};
    const Control down{controller, kFirstStickControl + 2 * s + 1};
    const bool wasUp = held_.contains(up);
    const bool wasDown = held_.contains(down);
    const bool isUp = wasUp ? -value >= kReleaseBelow : value <= -kPressAt;
    const bool isDown = wasDown ? value >= kReleaseBelow : value >= kPressAt;
    if (wasUp && !isUp) {
        letGo(up);
    }
    if (wasDown && !isDown) {
        letGo(down);
    }
    if (isUp && !wasUp) {
        hold(up, kUpOf[s]);
    }
    if (isDown && !wasDown) {
        hold(down, kDownOf[s]);
    }
}

void ControllerInput::removed(int controller) {
    for (auto it = held_.lower_bound({controller, 0}); it != held_.end() && it->first.first == controller;) {
        const Control control = (it++)->first;
        letGo(control);
    }
}

void ControllerInput::hold(Control control, LogicalButton button) {
    if (!held_.emplace(control, button).second) {
        return;
    }
    if (++holders_[index(button)] == 1 && onButton) {
        onButton(button, true);
    }
}

void ControllerInput::letGo(Control control) {
    const auto it = held_.find(control);
    if (it == held_.end()) {
        return;
    }
    const LogicalButton button = it->second;
    held_.erase(it);
    if (--holders_[index(button)] == 0 && onButton) {
        onButton(button, false);
    }
}

} // namespace brelko
