#include "game/handheld_routines.h"
#include "platform/virtual_key_codes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace brelko {

namespace {

constexpr int kBindingCount = static_cast<int>(setting::KeyBinding.size());

// The name of the key of button's binding; a stored index outside the list names no key.
std::string keyName(const HandheldState& handheld, LogicalButton button) {
    const std::int32_t index = handheld.KeyBindings[static_cast<int>(button)].NameIndex;
    if (index < 0 || index >= static_cast<std::int32_t>(handheld.KeyNames.size())) {
        return "'?'";
    }
    return handheld.KeyNames[index];
}

// The button of the first binding, in button order, whose key is this one. An unassigned binding keeps
// the code 0, which no key event carries, so it never matches.
std::optional<LogicalButton> bindingOf(const HandheldState& handheld, int key) {
    for (int n = 0; n < kBindingCount; ++n) {
        const int code = handheld.KeyBindings[n].VirtualKey;
        if (code != 0 && code == key) {
            return static_cast<LogicalButton>(n);
        }
    }
    return std::nullopt;
}

bool isArrow(int key) {
    return key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down;
}

} // namespace

// A bound key or an arrow pressed while paused; its repeats and its release are taken with it.
bool HandheldRoutines::takenByResume(int key, bool down) {
    const auto taken = std::find(KeysTakenByResume.begin(), KeysTakenByResume.end(), key);
    if (taken != KeysTakenByResume.end()) {
        if (!down) {
            KeysTakenByResume.erase(taken);
        }
        return true;
    }
    if (!Paused || !down || (!bindingOf(*this, key) && !isArrow(key))) {
        return false;
    }
    resume();
    KeysTakenByResume.push_back(key);
    return true;
}

void HandheldRoutines::setUpKeys() {
    KeyNames = composeKeyNames();
    std::array<std::int32_t, kBindingCount> nameIndices{};
    for (int n = 0; n < kBindingCount; ++n) {
        nameIndices[n] = nameIndexOfStored(settings_.read(setting::KeyBinding[n]));
    }
    // Writing back at once stores the defaults on a first start.
    applyKeyBindings(nameIndices);
}

void HandheldRoutines::applyKeyBindings(const std::array<std::int32_t, 7>& nameIndices) {
    for (int n = 0; n < kBindingCount; ++n) {
        KeyBindings[n].NameIndex = nameIndices[n];
        settings_.write(setting::KeyBinding[n], storedOfNameIndex(KeyBindings[n].NameIndex));
        AssignWord(KeyBindings, n);
    }
    Inp_Set_Hints();
}

void HandheldRoutines::Inp_Set_Hints() {
    face_.setHint(ImageId::btn_game_a_top, "click or press " + keyName(*this, LogicalButton::GameA) +
                                               " to start game A (hold to view highscore)");
    face_.setHint(ImageId::btn_game_b_top, "click or press " + keyName(*this, LogicalButton::GameB) +
                                               " to start game B (hold to view highscore)");
    face_.setHint(ImageId::btn_time_top,
                  "click or press " + keyName(*this, LogicalButton::Time) + " to switch mode");
    face_.setHint(ImageId::btn_set_top, "button disabled");
    face_.setHint(ImageId::btn_1_nw_top,
                  "click or press " + keyName(*this, LogicalButton::NW) + " or arrow keys");
    face_.setHint(ImageId::btn_2_ne_top,
                  "click or press " + keyName(*this, LogicalButton::NE) + " or arrow keys");
    face_.setHint(ImageId::btn_3_sw_top,
                  "click or press " + keyName(*this, LogicalButton::SW) + " or arrow keys");
    face_.setHint(ImageId::btn_4_se_top,
                  "click or press " + keyName(*this, LogicalButton::SE) + " or arrow keys");
}

void HandheldRoutines::keyDown(int key) {
    if (takenByResume(key, true)) {
        return;
    }
    switch (key) {
    case vk::Left:
        LeftArrowHeld = true;
        break;
    case vk::Up:
        UpArrowHeld = true;
        break;
    case vk::Right:
        RightArrowHeld = true;
        break;
    case vk::Down:
        DownArrowHeld = true;
        break;
    default:
        break;
    }
    const std::optional<LogicalButton> binding = bindingOf(*this, key);
    // The arrow pairs are weighed among the direction bindings, in button order.
    if (binding == LogicalButton::GameA || binding == LogicalButton::GameB ||
        binding == LogicalButton::Time) {
        press(*binding);
    } else if (binding == LogicalButton::NW || (LeftArrowHeld && UpArrowHeld)) {
        press(LogicalButton::NW);
    } else if (binding == LogicalButton::NE || (RightArrowHeld && UpArrowHeld)) {
        press(LogicalButton::NE);
    } else if (binding == LogicalButton::SW || (LeftArrowHeld && DownArrowHeld)) {
        press(LogicalButton::SW);
    } else if (binding == LogicalButton::SE || (RightArrowHeld && DownArrowHeld)) {
        press(LogicalButton::SE);
    }
}

void HandheldRoutines::keyUp(int key) {
    if (takenByResume(key, false)) {
        return;
    }
    switch (key) {
    case vk::Left:
        LeftArrowHeld = false;
        face_.setVisible(ImageId::btn_1_nw_down, false);
        face_.setVisible(ImageId::btn_3_sw_down, false);
        break;
    case vk::Up:
        UpArrowHeld = false;
        face_.setVisible(ImageId::btn_1_nw_down, false);
        face_.setVisible(ImageId::btn_2_ne_down, false);
        break;
    case vk::Right:
        RightArrowHeld = false;
        face_.setVisible(ImageId::btn_2_ne_down, false);
        face_.setVisible(ImageId::btn_4_se_down, false);
        break;
    case vk::Down:
        DownArrowHeld = false;
        face_.setVisible(ImageId::btn_3_sw_down, false);
        face_.setVisible(ImageId::btn_4_se_down, false);
        break;
    default:
        break;
    }
    if (const std::optional<LogicalButton> binding = bindingOf(*this, key)) {
        release(*binding);
    }
}

} // namespace brelko
