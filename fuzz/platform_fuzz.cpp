// libFuzzer entry for the INI reader and the integer text parser: any input must parse without a
// fault, and what is read back must keep the readers' promises.
#include "platform/ini_file.h"
#include "platform/int_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::int32_t value = 0;
    const bool parsed = brelko::tryParseIntText(text, value);
    // A fallback other than the value read shows whether the text was taken.
    if (brelko::parseIntText(text, parsed ? value ^ 1 : 5) != (parsed ? value : 5)) {
        __builtin_trap();
    }

    // The input's first line names the section and key to read back from the whole input.
    const std::string_view first = text.substr(0, text.find('\n'));
    const std::string_view section = first.substr(0, first.find('='));
    const std::string_view key =
        first.substr(section.size() < first.size() ? section.size() + 1 : first.size());
    const brelko::IniFile ini = brelko::IniFile::parse(text);
    const std::string string = ini.readString(section, key, "");
    const std::int32_t number = ini.readInteger(section, key, 7);
    if (number != brelko::parseIntText(string, 7)) {
        __builtin_trap();
    }
    const std::string folder = ini.readFolder(section, key, "");
    if (folder.find('\\') != std::string::npos || (!folder.empty() && folder.back() != '/')) {
        __builtin_trap();
    }
    return 0;
}
