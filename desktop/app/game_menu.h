#pragma once

#include "desktop/app/context_menu.h"
#include "desktop/shell/menu_keys.h"
#include "host/menu_focus.h"

#include <QAction>
#include <QLabel>
#include <QObject>
#include <array>

namespace brelko {

struct Program;
class MainWindow;

// One text row of the open in-window game menu. Its click (press and release inside the row) runs the
// mirrored menu item's command; the left release then closes the menu.
class GameMenuRow : public QLabel {
    Q_OBJECT

public:
    GameMenuRow(QWidget* parent, QAction* item);

    // The row under the keyboard's focus looks as the hovered one does.
    void setFocusLook(bool focused);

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
    void showLook();

    bool active_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    bool pressedInside_ = false;
};

// The in-window game menu of the full-screen layout: the symbol at the window's top-left corner unfolds
// into a translucent panel with one row per context-menu item.
class GameMenu : public QObject {
    Q_OBJECT

public:
    GameMenu(Program& program, MainWindow& mainWindow, ContextMenu& menu);

    void symbolClicked();
    // The Menu key or Shift+F10: opens the menu with its first row under focus, or closes it.
    void toggleByKeyboard();
    // A key while the menu is open: Up and Down move the focus, Right enters the focused row's submenu,
    // Enter runs the row or enters its submenu, Left and Esc close the menu. False when the menu is closed
    // or the key is none of these.
    bool key(MenuKey key);
    // Brings the rows into the state gameMenuOpen holds.
    void showGameMenu();

    // The rows while the menu is open, else null.
    const std::array<GameMenuRow*, kMenuItemCount + 1>& rows() const { return rows_; }
    // In the title band while the menu is open, else null: the buttons that make the handheld smaller
    // and larger, and its size between them.
    GameMenuRow* smallerButton() const { return sizeButtons_[0]; }
    GameMenuRow* largerButton() const { return sizeButtons_[1]; }
    QLabel* sizeLabel() const { return sizeLabel_; }

private:
    void rowReleased(Qt::MouseButton button);
    void close();
    void moveFocus(bool down);
    // Runs the focused row's command, or opens its submenu, then closes the menu as a click does.
    void runFocused(bool submenusOnly);
    void showSizeControls();

    Program& program_;
    MainWindow& mainWindow_;
    ContextMenu& menu_;
    std::array<GameMenuRow*, kMenuItemCount + 1> rows_{};
    QAction smaller_;
    QAction larger_;
    std::array<GameMenuRow*, 2> sizeButtons_{};
    QLabel* sizeLabel_ = nullptr;
    MenuFocus focus_;
};

} // namespace brelko
