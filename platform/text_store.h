#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brelko {

// Where the per-user settings live: named text values. The desktop build keeps them in a file that other
// runs of the program may share; tests keep them in memory.
class TextStore {
public:
    // Given the text stored at the moment of a write (nothing when there is none), whether it stays.
    using KeepsStored = std::function<bool(const std::optional<std::string>& stored)>;

    virtual ~TextStore() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Stores the text and puts it on disk before returning; false when it could not be stored.
    virtual bool write(const std::string& name, const std::string& text) = 0;
    // Stores the text unless the text stored at that moment is to stay; a store shared with other runs
    // decides with what they stored, at the moment it writes. True when the text stored is settled.
    virtual bool writeUnless(const std::string& name, const std::string& text, const KeepsStored& keeps) {
        return keeps(read(name)) || write(name, text);
    }
};

} // namespace brelko
