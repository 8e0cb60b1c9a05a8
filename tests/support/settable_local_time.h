#pragma once

#include "platform/local_time.h"

namespace brelko::test {

class SettableLocalTime : public LocalTime {
public:
    LocalDateTime now() override { return value; }

    LocalDateTime value;
};

} // namespace brelko::test
