#pragma once

#include "settings/settings.h"

#include <QMenu>

class QAction;

namespace brelko {

struct Program;
class LcdLookRows;

// The context menu's Display submenu: how the handheld is enlarged, smoothly or with sharp pixels, kept
// as the ScaleFilter setting, whose writes the main window follows; then the LCD's look.
class DisplayMenu : public QMenu {
    Q_OBJECT

public:
    DisplayMenu(Program& program, QWidget* parent);

    QAction* smoothItem() const { return smooth_; }
    QAction* sharpItem() const { return sharp_; }
    LcdLookRows& lcdLook() const { return *lcdLook_; }

private:
    void showFilter(std::int32_t filter);

    Program& program_;
    QAction* smooth_ = nullptr;
    QAction* sharp_ = nullptr;
    LcdLookRows* lcdLook_ = nullptr; // a child of the menu
    Settings::Subscription filterFollows_;
};

} // namespace brelko
