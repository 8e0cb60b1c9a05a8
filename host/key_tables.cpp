#include "host/key_tables.h"

#include "platform/shown_text.h"
#include "platform/virtual_key_codes.h"

#include <algorithm>
#include <charconv>

namespace brelko {

const std::array<KeyDialogRow, 7> kKeyDialogRows{{
    {shownText("Game A"), {136, 33, 72, 14}, false, {8, 29, 120, 21}},
    {shownText("Game B"), {136, 65, 72, 14}, false, {8, 61, 120, 21}},
    {shownText("Time"), {136, 97, 72, 14}, false, {8, 93, 120, 21}},
    {shownText("NW (upper-left)"), {216, 33, 96, 14}, true, {320, 29, 120, 21}},
    {shownText("NE (upper-right)"), {216, 65, 96, 14}, true, {320, 61, 120, 21}},
    {shownText("SW (lower-left)"), {216, 97, 96, 14}, true, {320, 93, 120, 21}},
    {shownText("SE (lower-right)"), {216, 129, 96, 14}, true, {320, 125, 120, 21}},
}};

std::array<std::string, kKeyCount> keyListEntries() {
    std::array<std::string, kKeyCount> entries;
    int index = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        entries[index++] = std::string(1, digit);
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        entries[index++] = std::string(1, letter);
    }
    for (const char* word :
         {shownText("<ALT>"), shownText("<CTRL>"), shownText("<SHIFT>"), shownText("<SPACEBAR>")}) {
        entries[index++] = word;
    }
    return entries;
}

const std::array<NamedKey, 16> kNamedKeys{{
    {"Enter", vk::Enter},
    {"Shift", vk::Shift},
    {"Ctrl", vk::Ctrl},
    {"Alt", vk::Alt},
    {"Pause", vk::Pause},
    {"Escape", vk::Escape},
    {"Space", vk::Space},
    {"Left", vk::Left},
    {"Up", vk::Up},
    {"Right", vk::Right},
    {"Down", vk::Down},
    {"F1", vk::F1},
    {"F2", vk::F2},
    {"F3", vk::F3},
    {"F4", vk::F4},
    {"F12", vk::F12},
}};

namespace {

struct CodedKey {
    std::string_view code;
    int key;
};

constexpr std::array<CodedKey, 15> kCodedKeys{{
    {"ShiftLeft", vk::Shift},
    {"ShiftRight", vk::Shift},
    {"ControlLeft", vk::Ctrl},
    {"ControlRight", vk::Ctrl},
    {"AltLeft", vk::Alt},
    {"AltRight", vk::Alt},
    {"Space", vk::Space},
    {"Enter", vk::Enter},
    {"NumpadEnter", vk::Enter},
    {"Escape", vk::Escape},
    {"Pause", vk::Pause},
    {"ArrowLeft", vk::Left},
    {"ArrowUp", vk::Up},
    {"ArrowRight", vk::Right},
    {"ArrowDown", vk::Down},
}};

// The number after prefix when code is prefix and a number within first..last, written without a leading
// zero; -1 otherwise.
int numberAfter(std::string_view code, std::string_view prefix, int first, int last) {
    if (!code.starts_with(prefix) || code.size() == prefix.size() ||
        (code[prefix.size()] == '0' && code.size() > prefix.size() + 1)) {
        return -1;
    }
    const std::string_view digits = code.substr(prefix.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < first || number > last) {
        return -1;
    }
    return number;
}

} // namespace

int virtualKeyOfKeyCode(std::string_view code) {
    const auto coded = std::find_if(kCodedKeys.begin(), kCodedKeys.end(),
                                    [code](const CodedKey& c) { return c.code == code; });
    if (coded != kCodedKeys.end()) {
        return coded->key;
    }
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return vk::LetterA + (code[3] - 'A');
    }
    if (const int digit = numberAfter(code, "Digit", 0, 9); digit >= 0) {
        return vk::Digit0 + digit;
    }
    if (const int digit = numberAfter(code, "Numpad", 0, 9); digit >= 0) {
        return vk::Numpad0 + digit;
    }
    if (const int number = numberAfter(code, "F", 1, 12); number >= 1) {
        return vk::F1 + number - 1;
    }
    return 0;
}

} // namespace brelko
