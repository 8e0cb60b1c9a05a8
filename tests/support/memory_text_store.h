#pragma once

#include "platform/text_store.h"

#include <map>
#include <optional>
#include <string>

namespace brelko::test {

// Settings kept in memory; writes can be made to fail to test a store that cannot reach the disk.
class MemoryTextStore : public TextStore {
public:
    std::optional<std::string> read(const std::string& name) override {
        const auto found = values.find(name);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    bool write(const std::string& name, const std::string& text) override {
        ++writes;
        if (failWrites) {
            return false;
        }
        values[name] = text;
        return true;
    }

    std::map<std::string, std::string> values;
    bool failWrites = false;
    int writes = 0;
};

} // namespace brelko::test
