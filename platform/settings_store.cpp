#include "platform/settings_store.h"

#include "platform/int_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string_view>
#include <utility>

namespace brelko {

namespace {

bool sameWord(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A hand-edited file may say true/false, yes/no or on/off, in any case.
std::optional<bool> boolWord(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, bool>, 6> kWords{
        {{"true", true}, {"yes", true}, {"on", true}, {"false", false}, {"no", false}, {"off", false}}};
    for (const auto& [word, value] : kWords) {
        if (sameWord(text, word)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SettingsStore::readText(const std::string& name) {
    std::optional<std::string> text = store_.read(name);
    seen_[name] = text;
    if (text && text->empty()) {
        return std::nullopt;
    }
    return text;
}

std::int32_t SettingsStore::readInteger(const std::string& name, std::int32_t fallback) {
    const std::optional<std::string> text = readText(name);
    return text ? parseIntText(*text, fallback) : fallback;
}

// An integer is true when it is not 0; a word reads as what it says; any other text gives the default.
bool SettingsStore::readBool(const std::string& name, bool fallback) {
    const std::optional<std::string> text = readText(name);
    if (!text) {
        return fallback;
    }
    if (const std::optional<bool> word = boolWord(*text)) {
        return *word;
    }
    return parseIntText(*text, fallback ? 1 : 0) != 0;
}

// A failed write leaves the program's own copy of the value in charge; nothing is reported, as for
// every other failure of the store.
void SettingsStore::writeText(const std::string& name, const std::string& text, WriteRule rule) {
    const auto seen = seen_.find(name);
    if (rule == WriteRule::IfChanged && seen != seen_.end() && seen->second == text && store_.read(name)) {
        return;
    }
    seen_[name] = text;
    if (rule != WriteRule::IfHigher) {
        store_.write(name, text);
        return;
    }
    const std::int32_t value = parseIntText(text, 0);
    store_.writeUnless(name, text, [value](const std::optional<std::string>& stored) {
        return stored && parseIntText(*stored, std::numeric_limits<std::int32_t>::min()) >= value;
    });
}

void SettingsStore::writeInteger(const std::string& name, std::int32_t value, WriteRule rule) {
    writeText(name, std::to_string(value), rule);
}

void SettingsStore::writeBool(const std::string& name, bool value) {
    writeText(name, value ? "1" : "0", WriteRule::IfChanged);
}

} // namespace brelko
