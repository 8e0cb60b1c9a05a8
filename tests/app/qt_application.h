#pragma once

#include <QApplication>

namespace brelko::test {

// The one QApplication of a widget test binary, created on first use and kept to the end.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "brelko_app_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace brelko::test
