#pragma once

#include "desktop/shell/menu_keys.h"
#include "settings/settings.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <array>
#include <cstddef>

class QAction;

namespace brelko {

struct Program;

// The context menu's items, separators included.
inline constexpr std::size_t kMenuItemCount = 21;

class MainWindow;
class GameMenu;
class SoundMenu;
class SizeMenu;
class DisplayMenu;

// The main window's context menu: every program command, its bare-key shortcuts (F1, F2,
// F3, F4, F12, Pause, Esc) and the pre-open step that runs before the menu opens and before every
// shortcut. Opening it pauses a running game when pausing in the background is on.
class ContextMenu : public QObject {
    Q_OBJECT

public:
    ContextMenu(Program& program, MainWindow& mainWindow);
    ~ContextMenu() override;

    // The items in menu order; row i of the in-window game menu mirrors item i.
    std::array<QAction*, kMenuItemCount> gameMenuItems{};
    void fillGameMenuItems();

    void popup(QPoint globalPos);
    // A menu key pressed on the main window: Open pops the menu up at the pointer when it is on the
    // handheld, else centred on the handheld; full screen it opens or closes the in-window menu, which
    // the other keys then work. True when the key was taken.
    bool menuKey(MenuKey key);
    // Runs the command bound to a bare key; true when the key is a shortcut and so never reaches the game.
    bool shortcutKey(int virtualKey);
    // The same for a Qt key pressed with Ctrl: M mutes, Z takes a reset of the high scores back, S with
    // Shift saves a screenshot.
    bool controlShortcutKey(int qtKey, bool shift);

    void setFullscreenChecked(bool checked);
    void setSplashChecked(bool checked);
    bool fullscreenChecked() const;
    bool splashChecked() const;

    GameMenu& gameMenu() { return *gameMenu_; }
    SoundMenu& soundMenu() { return *soundMenu_; }
    SizeMenu& sizeMenu() { return *sizeMenu_; }
    DisplayMenu& displayMenu() { return *displayMenu_; }
    QMenu& menu() { return menu_; }

    void beforeOpen();
    // What a menu that opens does first: the Pause item shows whether the game was paused already, and a
    // running game pauses when pausing in the background is on.
    void opening();
    void aboutClicked();
    void readmeClicked();
    void whatsNewClicked();
    void manualClicked();
    void editConfigurationClicked();
    void keySettingsClicked();
    void resetHighScoresClicked();
    void fullscreenClicked();
    void splashAtStartClicked();
    void pauseInBackgroundClicked();
    void showNoticesClicked();
    // Saves the window's picture as drawn in the desktop's pictures folder; the notice names the file.
    void screenshotClicked();
    void highScoresClicked();
    // Pauses a running game, or resumes one that was paused before the menu opened; between games it
    // takes back the game left at the last exit, paused.
    void pauseClicked();
    void exitClicked();

private:
    QAction* addItem(const QString& caption, const QString& shortcut, void (ContextMenu::*handler)());

    Program& program_;
    MainWindow& mainWindow_;
    QMenu menu_;
    QAction* aboutItem_ = nullptr;
    QAction* readmeItem_ = nullptr;
    QAction* whatsNewItem_ = nullptr;
    QAction* manualItem_ = nullptr;
    QAction* viewersEnd_ = nullptr;
    QAction* editConfigurationItem_ = nullptr;
    QAction* keySettingsItem_ = nullptr;
    QAction* resetHighScoresItem_ = nullptr;
    QAction* settingsEnd_ = nullptr;
    QAction* fullscreenItem_ = nullptr;
    QAction* sizeItem_ = nullptr;
    QAction* splashAtStartItem_ = nullptr;
    QAction* soundItem_ = nullptr;
    QAction* pauseInBackgroundItem_ = nullptr;
    QAction* showNoticesItem_ = nullptr;
    QAction* optionsEnd_ = nullptr;
    QAction* screenshotItem_ = nullptr;
    QAction* highScoresItem_ = nullptr;
    QAction* picturesEnd_ = nullptr;
    QAction* pauseItem_ = nullptr;
    // The Pause item's own text and caption, while it is not "Resume game".
    QString pauseText_;
    QString pauseCaption_;
    QAction* exitItem_ = nullptr;
    GameMenu* gameMenu_ = nullptr;
    SoundMenu* soundMenu_ = nullptr;
    SizeMenu* sizeMenu_ = nullptr;       // a child of the menu
    DisplayMenu* displayMenu_ = nullptr; // a child of the menu
    // The check marks follow every write of their settings, whichever window writes them.
    Settings::Subscription fullscreenFollows_;
    Settings::Subscription splashFollows_;
    Settings::Subscription pauseInBackgroundFollows_;
    Settings::Subscription showNoticesFollows_;
    // The game was paused before the menu opened (or the Pause key was pressed).
    bool pausedBefore_ = false;
};

} // namespace brelko
