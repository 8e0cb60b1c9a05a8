#include "platform/settings_store.h"

#include "platform/int_text.h"

namespace brelko {

std::int32_t SettingsStore::readInteger(const std::string& name, std::int32_t fallback) {
    const std::optional<std::string> text = store_.read(name);
    if (!text || text->empty()) {
        return fallback;
    }
    return parseIntText(*text, fallback);
}

bool SettingsStore::readBool(const std::string& name, bool fallback) {
    return readInteger(name, fallback ? 1 : 0) != 0;
}

// A failed write leaves the program's own copy of the value in charge; nothing is reported, as for
// every other failure of the store.
void SettingsStore::writeInteger(const std::string& name, std::int32_t value) {
    store_.write(name, std::to_string(value));
}

void SettingsStore::writeBool(const std::string& name, bool value) {
    store_.write(name, value ? "1" : "0");
}

} // namespace brelko
