#include "desktop/sdl/sdl_controllers.h"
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

// A fake device folder: a node is a joystick when it says so.
bool saysJoystick(const std::string& path) {
    QFile node(QString::fromStdString(path));
    return node.open(QIODevice::ReadOnly) && node.readAll() == "joystick";
}

void addNode(const QTemporaryDir& devices, const QString& name, const QByteArray& kind) {
    QFile node(devices.path() + "/" + name);
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.write(kind);
}

TEST(SdlControllersTest, APadPluggedInBeforeTheStartIsFoundAtOnce) {
    test::QtApplication app;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    QTemporaryDir devices;
    addNode(devices, "mouse0", "joystick"); // not an event node
    addNode(devices, "event2", "keyboard");
    addNode(devices, "event3", "joystick");
    test::VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    ControllerInput input;
    SdlControllers controllers(input, devices.path(), saysJoystick);
    controllers.watch();
    EXPECT_TRUE(controllers.running());
    EXPECT_EQ(controllers.attached(), 1);
    EXPECT_TRUE(controllers.polling());
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST(SdlControllersTest, SdlStartsOnlyOnceAJoystickComesIntoTheDeviceFolder) {
    test::QtApplication app;
    QTemporaryDir devices;
    addNode(devices, "js0", "joystick");
    ControllerInput input;
    SdlControllers controllers(input, devices.path(), saysJoystick);
    controllers.watch();
    EXPECT_FALSE(controllers.running());

    addNode(devices, "event4", "keyboard");
    EXPECT_FALSE(runUntil([&] { return controllers.running(); }, 300));

    // SDL's own joystick subsystem keeps the pad until the controllers start.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    test::VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    addNode(devices, "event5", "joystick");
    ASSERT_TRUE(runUntil([&] { return controllers.attached() == 1; }, 3000));
    EXPECT_TRUE(controllers.running());
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST(JoystickDevicesTest, OnlyANodeThatAnswersAsAJoystickIsOne) {
    QTemporaryDir folder;
    addNode(folder, "event0", "joystick");
    for (const std::string& path : {folder.filePath("event0").toStdString(), std::string("/dev/null"),
                                    folder.filePath("missing").toStdString(), folder.path().toStdString()}) {
        EXPECT_FALSE(isJoystickDevice(path)) << path;
    }
    EXPECT_FALSE(joystickPresent(folder.path().toStdString(), isJoystickDevice));
    EXPECT_TRUE(joystickPresent(folder.path().toStdString(), saysJoystick));
    EXPECT_FALSE(joystickPresent(folder.filePath("missing").toStdString(), saysJoystick));
}

} // namespace
} // namespace brelko
