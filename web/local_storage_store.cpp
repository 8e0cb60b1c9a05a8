#include "web/local_storage_store.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

namespace brelko {

namespace {

// A copy of the stored text made with malloc, null for a missing value.
EM_JS(char*, storedText, (const char* name), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
        return 0;
    }
    if (!text) {
        return 0;
    }
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, storeText, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

} // namespace

std::optional<std::string> LocalStorageStore::read(const std::string& name) {
    const std::unique_ptr<char, decltype(&std::free)> text(storedText(name.c_str()), &std::free);
    if (!text) {
        return std::nullopt;
    }
    return std::string(text.get());
}

bool LocalStorageStore::write(const std::string& name, const std::string& text) {
    return storeText(name.c_str(), text.c_str()) != 0;
}

} // namespace brelko
