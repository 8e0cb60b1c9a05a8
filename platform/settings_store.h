#pragma once

#include "platform/text_store.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brelko {

// The per-user settings, each value kept as its text: integers as decimal text, booleans as "1" or "0".
// Reads take the caller's default for a missing, empty or unreadable value; a boolean also reads the
// words true/false, yes/no and on/off in any case.
class SettingsStore {
public:
    explicit SettingsStore(TextStore& store) : store_(store) {}

    std::int32_t readInteger(const std::string& name, std::int32_t fallback);
    bool readBool(const std::string& name, bool fallback);
    void writeInteger(const std::string& name, std::int32_t value);
    void writeBool(const std::string& name, bool value);

private:
    // The stored text; nothing for a missing or empty value.
    std::optional<std::string> readText(const std::string& name);

    TextStore& store_;
};

} // namespace brelko
