#include "platform/local_time.h"

#include <ctime>

namespace brelko {

LocalDateTime SystemLocalTime::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return LocalDateTime{parts.tm_hour, parts.tm_min, parts.tm_mon + 1, parts.tm_mday};
}

} // namespace brelko
