#pragma once

#include <QApplication>

namespace brelko::test {

// The one QApplication of a widget test binary, created on first use. It is never destroyed: Qt's
// objects must not be torn down by the static destructors that run after main returns.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "brelko_app_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace brelko::test
