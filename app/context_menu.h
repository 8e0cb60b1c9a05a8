#pragma once

#include "settings/settings.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <array>

class QAction;

namespace brelko {

struct Program;
class MainWindow;
class GameMenu;

// The main window's context menu, pm_0_menu: every program command, its bare-key shortcuts (F1, F2,
// F3, F4, F12, Esc) and the pre-open step that runs before the menu opens and before every shortcut.
class ContextMenu : public QObject {
    Q_OBJECT

public:
    ContextMenu(Program& program, MainWindow& mainWindow);
    ~ContextMenu() override;

    // The 13 items in menu order; row i of the in-window game menu mirrors item i.
    std::array<QAction*, 13> GameMenuItems{};
    void fillGameMenuItems();

    void popup(QPoint globalPos);
    // Runs the command bound to a bare key; true when the key is a shortcut and so never reaches the game.
    bool shortcutKey(int virtualKey);

    void setFullscreenChecked(bool checked);
    void setSplashChecked(bool checked);
    bool fullscreenChecked() const;
    bool splashChecked() const;

    GameMenu& gameMenu() { return *gameMenu_; }
    QMenu& menu() { return pm_0_menu; }

    void pm_0_menuPopup();
    void pm_1_aboutClick();
    void pm_2_readmeClick();
    void pm_3_whatsnewClick();
    void pm_4_manualClick();
    void pm_6_configClick();
    void pm_7_keysClick();
    void pm_8_hiscoreClick();
    void pm_10_fullscreenClick();
    void pm_11_splashscreenClick();
    void pm_14_exitClick();

private:
    QAction* addItem(const QString& caption, const QString& shortcut, void (ContextMenu::*handler)());

    Program& program_;
    MainWindow& mainWindow_;
    QMenu pm_0_menu;
    QAction* pm_1_about = nullptr;
    QAction* pm_2_readme = nullptr;
    QAction* pm_3_whatsnew = nullptr;
    QAction* pm_4_manual = nullptr;
    QAction* pm_5_n1 = nullptr;
    QAction* pm_6_config = nullptr;
    QAction* pm_7_keys = nullptr;
    QAction* pm_8_hiscore = nullptr;
    QAction* pm_9_n2 = nullptr;
    QAction* pm_10_fullscreen = nullptr;
    QAction* pm_11_splashscreen = nullptr;
    QAction* pm_13_n3 = nullptr;
    QAction* pm_14_exit = nullptr;
    GameMenu* gameMenu_ = nullptr;
    // The check marks follow every write of their settings, whichever window writes them.
    Settings::Subscription fullscreenFollows_;
    Settings::Subscription splashFollows_;
};

} // namespace brelko
