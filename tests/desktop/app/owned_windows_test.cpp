#include "desktop/app/owned_windows.h"
#include "tests/support/qt_application.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace brelko {
namespace {

void activate(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
}

// The keyboard goes back to the side window used last, passing over those put away since.
TEST(OwnedWindows, PassTheActivationToTheShownWindowActiveLast) {
    test::application();
    QWidget owner;
    QWidget first;
    QWidget second;
    OwnedWindows owned(owner);
    owned.own(first, Ownership::Side);
    owned.own(second, Ownership::Side);
    owner.show();
    first.show();
    second.show();
    EXPECT_FALSE(owned.passActivation()) << "no side window was active yet";

    activate(second);
    activate(first);
    activate(owner);
    ASSERT_TRUE(owned.passActivation());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &first);

    first.hide();
    activate(owner);
    ASSERT_TRUE(owned.passActivation());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &second);

    second.hide();
    EXPECT_FALSE(owned.passActivation());
}

} // namespace
} // namespace brelko
