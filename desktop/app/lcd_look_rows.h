#pragma once

#include "settings/settings.h"

#include <QObject>
#include <array>
#include <vector>

class QAction;
class QMenu;

namespace brelko {

struct Program;

// The LCD's look as rows of a menu: the unlit segments (a submenu of None, Faint and Visible), the
// segments' shadow and their fade, each kept in the settings, whose writes the main window follows.
class LcdLookRows : public QObject {
    Q_OBJECT

public:
    LcdLookRows(Program& program, QMenu& menu);

    QAction* unlitItem(int strength) const { return unlit_.at(static_cast<std::size_t>(strength)); }
    QAction* shadowItem() const { return shadow_; }
    QAction* fadeItem() const { return fade_; }

private:
    // The check marks as the settings keep them.
    void refresh();

    Program& program_;
    std::array<QAction*, 3> unlit_{};
    QAction* shadow_ = nullptr;
    QAction* fade_ = nullptr;
    std::vector<Settings::Subscription> follows_;
};

} // namespace brelko
