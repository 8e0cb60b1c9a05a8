#pragma once

#include <QWidget>

namespace brelko {

// The panel of a submenu opened from the in-window game menu: black at 80 %, the look of the menu's own
// panel, darkening the handheld beneath it; its rows lie on it.
class GameMenuPanel : public QWidget {
    Q_OBJECT

public:
    explicit GameMenuPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brelko
