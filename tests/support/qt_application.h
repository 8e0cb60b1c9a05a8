#pragma once

#include <QApplication>

namespace brelko::test {

// A QApplication for as long as the object lives, on the platform QT_QPA_PLATFORM names (offscreen
// under CTest).
class QtApplication {
public:
    QtApplication() : app_(argc_, argv_) {}
    QApplication& app() { return app_; }

private:
    int argc_ = 1;
    char name_[12] = "brelko_test";
    char* argv_[2] = {name_, nullptr};
    QApplication app_;
};

// The one QApplication of a widget test binary, made on first use. It is never destroyed: Qt's objects
// must not be torn down by the static destructors that run after main returns.
inline QApplication& application() {
    static QtApplication* const app = new QtApplication;
    return app->app();
}

} // namespace brelko::test
