#pragma once

namespace brelko {

struct LocalDateTime {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// The desktop's local date and time, read anew at every call.
class LocalTime {
public:
    virtual ~LocalTime() = default;
    virtual LocalDateTime now() = 0;
};

// The system's local time zone and clock.
class SystemLocalTime : public LocalTime {
public:
    LocalDateTime now() override;
};

} // namespace brelko
