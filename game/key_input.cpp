#include "game/handheld_routines.h"
#include "platform/shown_text.h"
#include "platform/virtual_key_codes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace brelko {

namespace {

constexpr int kBindingCount = static_cast<int>(setting::KeyBinding.size());

// The name of the key of button's binding; a stored index outside the list names no key.
std::string keyName(const HandheldState& handheld, LogicalButton button) {
    const std::int32_t index = handheld.bindingTable[static_cast<int>(button)].nameIndex;
    if (index < 0 || index >= static_cast<std::int32_t>(handheld.keyNames.size())) {
        return "'?'";
    }
    return handheld.keyNames[index];
}

// The button of the first binding, in button order, whose key is this one. An unassigned binding keeps
// the code 0, which no key event carries, so it never matches.
std::optional<LogicalButton> bindingOf(const HandheldState& handheld, int key) {
    for (int n = 0; n < kBindingCount; ++n) {
        const int code = handheld.bindingTable[n].virtualKey;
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
    const auto taken = std::find(keysTakenByResume.begin(), keysTakenByResume.end(), key);
    if (taken != keysTakenByResume.end()) {
        if (!down) {
            keysTakenByResume.erase(taken);
        }
        return true;
    }
    if (!gamePaused || !down || (!bindingOf(*this, key) && !isArrow(key))) {
        return false;
    }
    resume();
    keysTakenByResume.push_back(key);
    return true;
}

void HandheldRoutines::setUpKeys() {
    keyNames = composeKeyNames();
    std::array<std::int32_t, kBindingCount> nameIndices{};
    for (int n = 0; n < kBindingCount; ++n) {
        nameIndices[n] = nameIndexOfStored(settings_.read(setting::KeyBinding[n]));
    }
    // Writing back at once stores the defaults on a first start.
    applyKeyBindings(nameIndices);
}

void HandheldRoutines::applyKeyBindings(const std::array<std::int32_t, 7>& nameIndices) {
    for (int n = 0; n < kBindingCount; ++n) {
        bindingTable[n].nameIndex = nameIndices[n];
        settings_.write(setting::KeyBinding[n], storedOfNameIndex(bindingTable[n].nameIndex));
        assignVirtualKey(bindingTable, n);
    }
    setButtonHints();
}

void HandheldRoutines::setButtonHints() {
    face_.setHint(ImageId::btn_game_a_top,
                  shownText("click or press %1 to start game A (hold to view highscore)"),
                  keyName(*this, LogicalButton::GameA));
    face_.setHint(ImageId::btn_game_b_top,
                  shownText("click or press %1 to start game B (hold to view highscore)"),
                  keyName(*this, LogicalButton::GameB));
    face_.setHint(ImageId::btn_time_top, shownText("click or press %1 to switch mode"),
                  keyName(*this, LogicalButton::Time));
    face_.setHint(ImageId::btn_set_top, shownText("button disabled"));
    const char* direction = shownText("click or press %1 or arrow keys");
    face_.setHint(ImageId::btn_1_nw_top, direction, keyName(*this, LogicalButton::NW));
    face_.setHint(ImageId::btn_2_ne_top, direction, keyName(*this, LogicalButton::NE));
    face_.setHint(ImageId::btn_3_sw_top, direction, keyName(*this, LogicalButton::SW));
    face_.setHint(ImageId::btn_4_se_top, direction, keyName(*this, LogicalButton::SE));
}

void HandheldRoutines::keyDown(int key) {
    if (takenByResume(key, true)) {
        return;
    }
    switch (key) {
    case vk::Left:
        leftArrowHeld = true;
        break;
    case vk::Up:
        upArrowHeld = true;
        break;
    case vk::Right:
        rightArrowHeld = true;
        break;
    case vk::Down:
        downArrowHeld = true;
        break;
    default:
        break;
    }
    const std::optional<LogicalButton> binding = bindingOf(*this, key);
    // The arrow pairs are weighed among the direction bindings, in button order.
    if (binding == LogicalButton::GameA || binding == LogicalButton::GameB ||
        binding == LogicalButton::Time) {
        press(*binding);
    } else if (binding == LogicalButton::NW || (leftArrowHeld && upArrowHeld)) {
        press(LogicalButton::NW);
    } else if (binding == LogicalButton::NE || (rightArrowHeld && upArrowHeld)) {
        press(LogicalButton::NE);
    } else if (binding == LogicalButton::SW || (leftArrowHeld && downArrowHeld)) {
        press(LogicalButton::SW);
    } else if (binding == LogicalButton::SE || (rightArrowHeld && downArrowHeld)) {
        press(LogicalButton::SE);
    }
}

void HandheldRoutines::keyUp(int key) {
    if (takenByResume(key, false)) {
        return;
    }
    switch (key) {
    case vk::Left:
        leftArrowHeld = false;
        face_.setVisible(ImageId::btn_1_nw_down, false);
        face_.setVisible(ImageId::btn_3_sw_down, false);
        break;
    case vk::Up:
        upArrowHeld = false;
        face_.setVisible(ImageId::btn_1_nw_down, false);
        face_.setVisible(ImageId::btn_2_ne_down, false);
        break;
    case vk::Right:
        rightArrowHeld = false;
        face_.setVisible(ImageId::btn_2_ne_down, false);
        face_.setVisible(ImageId::btn_4_se_down, false);
        break;
    case vk::Down:
        downArrowHeld = false;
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
