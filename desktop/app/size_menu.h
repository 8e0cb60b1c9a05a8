#pragma once

#include "settings/settings.h"

#include <QMenu>
#include <utility>
#include <vector>

class QAction;

namespace brelko {

struct Program;
class MainWindow;

// The context menu's Size submenu: the handheld's sizes offered in the current layout with the current
// one checked, the steps of the size keys, and whether the window starts where it was last left.
class SizeMenu : public QMenu {
    Q_OBJECT

public:
    SizeMenu(Program& program, MainWindow& mainWindow, QWidget* parent);

    // The item of a size (a percentage, or kZoomFit), null for none.
    QAction* sizeItem(int zoom) const;
    QAction* rememberPlaceItem() const { return rememberPlace_; }

    // Brings the items up to date with the layout and the stored choices; runs before the menu opens.
    void refresh();

private:
    Program& program_;
    MainWindow& mainWindow_;
    std::vector<std::pair<int, QAction*>> sizes_;
    QAction* rememberPlace_ = nullptr;
    Settings::Subscription rememberFollows_;
};

} // namespace brelko
