#include "game/sdl/sdl_controllers.h"
#include "tests/support/qt_application.h"
#include "tests/support/virtual_pad.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace brelko {
namespace {

// Runs the event loop until the condition holds or the time is up; the condition's last value.
bool runUntil(const std::function<bool()>& condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return condition();
}

TEST(SdlControllersTest, WithoutAControllerSdlIsOnlyLookedAtWhenTheDeviceFolderChanges) {
    test::QtApplication app;
    QTemporaryDir devices;
    ControllerInput input;
    std::vector<std::pair<LogicalButton, bool>> presses;
    input.onButton = [&](LogicalButton button, bool down) { presses.emplace_back(button, down); };
    SdlControllers controllers(input, devices.path());
    ASSERT_TRUE(controllers.start());
    EXPECT_FALSE(controllers.polling());

    // SDL keeps the new pad's arrival until it is looked at.
    test::VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    EXPECT_FALSE(runUntil([&] { return controllers.attached() > 0; }, 300));

    QFile node(devices.path() + "/event7");
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    ASSERT_TRUE(runUntil([&] { return controllers.attached() == 1; }, 3000));
    EXPECT_TRUE(controllers.polling());

    // From now on it is looked at on its own.
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(runUntil([&] { return !presses.empty(); }, 1000));
    EXPECT_EQ(presses, (std::vector<std::pair<LogicalButton, bool>>{{LogicalButton::GameA, true}}));
}

} // namespace
} // namespace brelko
