#include "platform/int_text.h"

#include <limits>

namespace brelko {

namespace {

int digitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

bool tryParseIntText(std::string_view text, std::int32_t& out) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        at += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) {
        return false;
    }
    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0) {
            return false;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return false;
        }
    }
    out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t parseIntText(std::string_view text, std::int32_t fallback) {
    std::int32_t value = 0;
    return tryParseIntText(text, value) ? value : fallback;
}

} // namespace brelko
