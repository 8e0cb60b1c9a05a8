#pragma once

#include "platform/text_store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brelko {

// How a write treats the value in the store, which other runs of the program may share.
enum class WriteRule {
    IfChanged, // stored unless it is the text this run last read or wrote under that name, so a run
               // never puts back a value another run changed in the meantime; a value gone from the
               // store is stored again
    IfHigher,  // stored only when higher than the value stored at the moment of the write
    Always,    // stored whatever the store holds
};

// The per-user settings, each value kept as its text: integers as decimal text, booleans as "1" or "0".
// Reads take the caller's default for a missing, empty or unreadable value; a boolean also reads the
// words true/false, yes/no and on/off in any case.
class SettingsStore {
public:
    explicit SettingsStore(TextStore& store) : store_(store) {}

    std::int32_t readInteger(const std::string& name, std::int32_t fallback);
    bool readBool(const std::string& name, bool fallback);
    void writeInteger(const std::string& name, std::int32_t value, WriteRule rule = WriteRule::IfChanged);
    void writeBool(const std::string& name, bool value);

private:
    // The stored text; nothing for a missing or empty value.
    std::optional<std::string> readText(const std::string& name);
    void writeText(const std::string& name, const std::string& text, WriteRule rule);

    TextStore& store_;
    // The text this run last read or wrote under each name it used; nothing for one it found missing.
    std::map<std::string, std::optional<std::string>> seen_;
};

} // namespace brelko
