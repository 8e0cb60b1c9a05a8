#include "desktop/qt/window_system.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brelko {
namespace {

struct Desktop {
    const char* wayland; // null: unset
    const char* display;
    const char* platform;
    const char* expected; // QT_QPA_PLATFORM afterwards, null: unset
};

void put(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

TEST(WindowSystemTest, AWaylandDesktopWithAnXDisplayRunsThroughX11UnlessTheUserChose) {
    const std::vector<Desktop> table = {
        {"wayland-0", ":0", nullptr, "xcb"},
        {"wayland-0", ":0", "", "xcb"}, // an empty choice is no choice
        {"wayland-0", ":0", "wayland", "wayland"},
        {"wayland-0", ":0", "offscreen", "offscreen"},
        {"wayland-0", nullptr, nullptr, nullptr}, // no XWayland: Wayland as it can
        {"wayland-0", "", nullptr, nullptr},
        {nullptr, ":0", nullptr, nullptr}, // plain X11: Qt's own choice
        {"", ":0", nullptr, nullptr},
    };
    const char* saved[] = {std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                           std::getenv("QT_QPA_PLATFORM")};
    const std::string kept[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    for (const Desktop& desktop : table) {
        put("WAYLAND_DISPLAY", desktop.wayland);
        put("DISPLAY", desktop.display);
        put("QT_QPA_PLATFORM", desktop.platform);
        preferXWayland();
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        const std::string row = std::string(desktop.wayland ? desktop.wayland : "-") + " " +
                                (desktop.display ? desktop.display : "-") + " " +
                                (desktop.platform ? desktop.platform : "-");
        if (desktop.expected == nullptr) {
            EXPECT_EQ(platform, nullptr) << row;
        } else {
            EXPECT_STREQ(platform, desktop.expected) << row;
        }
    }
    put("WAYLAND_DISPLAY", saved[0] ? kept[0].c_str() : nullptr);
    put("DISPLAY", saved[1] ? kept[1].c_str() : nullptr);
    put("QT_QPA_PLATFORM", saved[2] ? kept[2].c_str() : nullptr);
}

} // namespace
} // namespace brelko
