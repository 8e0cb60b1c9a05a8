#pragma once

#include "platform/text_store.h"

namespace brelko {

// The settings in the page's local storage, each under its own name as text, as the desktop's file keeps
// them. A browser that refuses storage (private windows may) leaves the value unstored.
class LocalStorageStore : public TextStore {
public:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
};

} // namespace brelko
