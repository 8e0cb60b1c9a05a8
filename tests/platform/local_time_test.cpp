#include "platform/local_time.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace brelko {
namespace {

// Sets the process's time zone for one test and restores it afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            saved_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

LocalDateTime expectedAt(std::chrono::system_clock::time_point when, std::chrono::minutes offset) {
    using namespace std::chrono;
    const auto local = floor<minutes>(when) + offset;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    return LocalDateTime{static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                         static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day()))};
}

struct ZoneCase {
    const char* zone;
    int offsetMinutes; // east of UTC
};

class SystemLocalTimeTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(SystemLocalTimeTest, SplitsTheLocalTimeOfTheZone) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "in a page the local time is the browser's, whose zone TZ does not set; the page's "
                    "tests read the clock in a zone of the browser's";
#endif
    ZoneGuard zone(GetParam().zone);
    SystemLocalTime local;
    // Retried when a minute boundary falls between the two readings.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto before = std::chrono::system_clock::now();
        const LocalDateTime now = local.now();
        const LocalDateTime expected = expectedAt(before, std::chrono::minutes(GetParam().offsetMinutes));
        if (expectedAt(std::chrono::system_clock::now(), std::chrono::minutes(GetParam().offsetMinutes))
                .minute != expected.minute) {
            continue;
        }
        EXPECT_EQ(now.hour, expected.hour);
        EXPECT_EQ(now.minute, expected.minute);
        EXPECT_EQ(now.month, expected.month);
        EXPECT_EQ(now.day, expected.day);
        return;
    }
    FAIL() << "the minute kept changing";
}

INSTANTIATE_TEST_SUITE_P(Zones, SystemLocalTimeTest,
                         ::testing::Values(ZoneCase{"UTC0", 0}, ZoneCase{"EST5", -300},
                                           ZoneCase{"IST-5:30", 330}, ZoneCase{"XYZ-13", 780}));

} // namespace
} // namespace brelko
