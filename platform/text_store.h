#pragma once

#include <optional>
#include <string>

namespace brelko {

// Where the per-user settings live: named text values. The desktop build keeps them in a QSettings file;
// tests keep them in memory.
class TextStore {
public:
    virtual ~TextStore() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Stores the text and puts it on disk before returning; false when it could not be stored.
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

} // namespace brelko
