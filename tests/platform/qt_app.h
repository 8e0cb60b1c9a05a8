#pragma once

#include <QApplication>

namespace brelko::test {

// A QApplication for one test, on whatever platform QT_QPA_PLATFORM names (offscreen under CTest).
class QtApp {
public:
    QtApp() : app_(argc_, argv_) {}
    QApplication& app() { return app_; }

private:
    int argc_ = 1;
    char name_[18] = "platform_qt_test";
    char* argv_[2] = {name_, nullptr};
    QApplication app_;
};

} // namespace brelko::test
