#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <array>

namespace brelko {

struct Program;
class MainWindow;
class ContextMenu;

// One text row of the open in-window game menu. Its click (press and release inside the row) runs the
// mirrored menu item's command; the left release then closes the menu.
class GameMenuRow : public QLabel {
    Q_OBJECT

public:
    GameMenuRow(QWidget* parent, QAction* item);

    void setOpaqueLook(bool opaque);

signals:
    void clicked();
    void released(Qt::MouseButton button);
    void rightPressed(QPoint globalPos);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool active_ = false;
    bool pressedInside_ = false;
};

// The in-window game menu of the full-screen layout: the symbol at the window's top-left corner unfolds
// into a translucent panel with one row per context-menu item.
class GameMenu : public QObject {
    Q_OBJECT

public:
    GameMenu(Program& program, MainWindow& mainWindow, ContextMenu& menu);

    void symbolClicked();
    // Brings the rows into the state GameMenuOpen holds.
    void Vid_Display_Game_Menu();

    // The rows while the menu is open, else null.
    const std::array<GameMenuRow*, 17>& rows() const { return GameMenuRows; }
    // In the title band while the menu is open, else null: the buttons that make the handheld smaller
    // and larger, and its size between them.
    GameMenuRow* smallerButton() const { return sizeButtons_[0]; }
    GameMenuRow* largerButton() const { return sizeButtons_[1]; }
    QLabel* sizeLabel() const { return sizeLabel_; }

private:
    void rowReleased(Qt::MouseButton button);
    void showSizeControls();

    Program& program_;
    MainWindow& mainWindow_;
    ContextMenu& menu_;
    std::array<GameMenuRow*, 17> GameMenuRows{};
    QAction smaller_;
    QAction larger_;
    std::array<GameMenuRow*, 2> sizeButtons_{};
    QLabel* sizeLabel_ = nullptr;
};

} // namespace brelko
