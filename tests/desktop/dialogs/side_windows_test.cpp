#include "settings/stored_settings.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

#include <QComboBox>
#include <QWindow>

namespace brelko::test {
namespace {

using SideWindowsTest = DialogTest;

// Window managers keep a window above the one it is transient for and group the two.
TEST_F(SideWindowsTest, EverySideWindowIsTransientForTheMainWindow) {
    start();
    mainWindow().show();
    const std::pair<const char*, QWidget*> sides[] = {
        {"splash", &splash()}, {"keys", &keys()}, {"manual", &manual()}, {"about", &about()}};
    for (const auto& [name, side] : sides) {
        side->show();
        ASSERT_NE(side->windowHandle(), nullptr) << name;
        EXPECT_EQ(side->windowHandle()->transientParent(), mainWindow().windowHandle()) << name;
        side->hide();
    }
}

// Parked, the main window is there for the system only; whatever activates it, the keyboard stays with
// the splash dialog. Once centred, it keeps an activation.
TEST_F(SideWindowsTest, TheParkedMainWindowLeavesTheKeyboardWithTheSplash) {
    start();
    mainWindow().show();
    activate(mainWindow());
    ASSERT_TRUE(splash().isVisible());
    activate(splash());
    ASSERT_EQ(QApplication::activeWindow(), &splash());

    activate(mainWindow());
    EXPECT_EQ(QApplication::activeWindow(), &splash());

    splash().soundList->setCurrentIndex(2);
    splash().playClicked();
    activate(mainWindow());
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow());
}

// While the key settings dialog blocks the main window, a click there must not take the keyboard from
// the dialog; leaving the dialog gives it back.
TEST_F(SideWindowsTest, TheBlockedMainWindowTakesNoKeyboardUntilTheKeyDialogCloses) {
    storeSetting(setting::SoundMode.key, "2");
    storeSetting(setting::SplashScreen.key, "0");
    start();
    ASSERT_TRUE(mainWindow().isVisible());
    keys().show();
    mainWindow().setEnabled(false);
    activate(keys());
    EXPECT_TRUE(mainWindow().windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);

    typeKey(*keys().lists[0], Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mainWindow().windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow());
}

} // namespace
} // namespace brelko::test
