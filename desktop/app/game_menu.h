#pragma once

#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu_panel.h"
#include "desktop/app/game_menu_row.h"
#include "desktop/shell/menu_keys.h"
#include "desktop/shell/zoom_keys.h"
#include "host/game_menu_layout.h"
#include "host/menu_focus.h"

#include <QAction>
#include <QLabel>
#include <QObject>
#include <array>
#include <cstddef>
#include <vector>

namespace brelko {

struct Program;
class MainWindow;

// The in-window game menu of the full-screen layout: the symbol at the window's top-left corner unfolds
// into a translucent panel with one row per context-menu item; a row with a submenu opens a panel of the
// same look beside it, and one of that submenu's rows a further one. The menu is drawn at the scale of
// the screen (game_menu::menuScale), its rows lower on a screen too low for them (game_menu::rowHeight).
class GameMenu : public QObject {
    Q_OBJECT

public:
    GameMenu(Program& program, MainWindow& mainWindow, ContextMenu& menu);

    void symbolClicked();
    // The Menu key or Shift+F10: opens the menu with its first row under focus, or closes it.
    void toggleByKeyboard();
    // A key while the menu is open, worked in the innermost open submenu or else the menu: Up and Down
    // move the focus, Right opens the focused row's submenu, Enter opens it or runs the row, Left and Esc
    // close the submenu, or the menu when none is open. False when the menu is closed or the key is
    // none of these.
    bool key(MenuKey key);
    // Brings the rows into the state gameMenuOpen holds.
    void showGameMenu();
    // After a full-screen layout: the closed menu at the corner at the screen's scale, its picture drawn
    // for that scale, the rows' height and the window's scale factor.
    void placeClosed();
    int scale() const { return scale_; }
    int rowHeight() const { return rowHeight_; }

    // The rows of the open menu, one per item in item order, else none.
    const std::vector<GameMenuRow*>& rows() const;
    // The open submenus, outermost first: each one's panel and rows.
    std::size_t submenuCount() const { return levels_.empty() ? 0 : levels_.size() - 1; }
    GameMenuPanel* submenuPanel(std::size_t n) const { return levels_[n + 1].panel; }
    const std::vector<GameMenuRow*>& submenuRows(std::size_t n) const { return levels_[n + 1].rows; }
    // In the title band while the menu is open, else null: the buttons that make the handheld smaller
    // and larger, and its size between them.
    GameMenuRow* smallerButton() const { return sizeButtons_[0]; }
    GameMenuRow* largerButton() const { return sizeButtons_[1]; }
    QLabel* sizeLabel() const { return sizeLabel_; }

private:
    // The menu (level 0) or an open submenu: its items and rows, the row under focus, and the row of the
    // level below that opened it.
    struct Level {
        GameMenuPanel* panel = nullptr;
        std::vector<QAction*> items;
        std::vector<GameMenuRow*> rows;
        MenuFocus focus;
        int openedBy = -1;
    };

    void close();
    // A level's rows for its items, at the places the layout gives them.
    void addRows(std::size_t level, QWidget* parent);
    void rowClicked(std::size_t level, int row);
    void openSubmenu(std::size_t level, int row, bool byKeyboard);
    // Closes the submenus above a level.
    void closeSubmenusAbove(std::size_t level);
    void moveFocus(Level& level, bool down);
    // Opens the focused row's submenu, or runs its command and closes the menu unless submenusOnly.
    void enterFocused(bool submenusOnly);
    void showSizeControls();
    // - and + change the size and leave the menu open.
    void stepSize(ZoomKey key);

    Program& program_;
    MainWindow& mainWindow_;
    ContextMenu& menu_;
    std::vector<Level> levels_;
    QAction smaller_;
    QAction larger_;
    std::array<GameMenuRow*, 2> sizeButtons_{};
    QLabel* sizeLabel_ = nullptr;
    int scale_ = 1;
    int rowHeight_ = game_menu::kRowHeight;
    // The scale, the scale factor and the rows' height the menu's picture is drawn for; 0 before it is.
    int pictureScale_ = 0;
    double pictureRatio_ = 0;
    int pictureRowHeight_ = 0;
};

} // namespace brelko
