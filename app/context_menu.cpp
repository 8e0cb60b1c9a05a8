#include "app/context_menu.h"

#include "app/game_menu.h"
#include "app/main_window.h"
#include "app/program.h"
#include "dialogs/about.h"
#include "dialogs/keys.h"
#include "dialogs/manual.h"
#include "dialogs/screen_centring.h"
#include "dialogs/splash.h"
#include "platform/virtual_key_codes.h"

#include <QAction>
#include <QFont>

namespace brelko {

ContextMenu::ContextMenu(Program& program, MainWindow& mainWindow)
    : program_(program), mainWindow_(mainWindow), pm_0_menu(&mainWindow) {
    pm_1_about = addItem("About...", "F1", &ContextMenu::pm_1_aboutClick);
    pm_2_readme = addItem("View 'Readme.txt'", "F2", &ContextMenu::pm_2_readmeClick);
    pm_3_whatsnew = addItem("View 'Whatsnew.txt'", "F3", &ContextMenu::pm_3_whatsnewClick);
    pm_4_manual = addItem("View manual", "F4", &ContextMenu::pm_4_manualClick);
    pm_5_n1 = pm_0_menu.addSeparator();
    pm_6_config = addItem("Edit configuration file", "", &ContextMenu::pm_6_configClick);
    pm_7_keys = addItem("Key settings", "", &ContextMenu::pm_7_keysClick);
    pm_8_hiscore = addItem("Reset Hiscores", "", &ContextMenu::pm_8_hiscoreClick);
    pm_9_n2 = pm_0_menu.addSeparator();
    pm_10_fullscreen = addItem("Display in fullscreen mode", "F12", &ContextMenu::pm_10_fullscreenClick);
    pm_11_splashscreen =
        addItem("Display splash screen at startup", "", &ContextMenu::pm_11_splashscreenClick);
    pm_13_n3 = pm_0_menu.addSeparator();
    pm_14_exit = addItem("Exit", "Esc", &ContextMenu::pm_14_exitClick);
    pm_10_fullscreen->setCheckable(true);
    pm_11_splashscreen->setCheckable(true);
    pm_11_splashscreen->setChecked(true);
    fullscreenFollows_ = program_.settings.onChange<bool>(
        setting::FullscreenMode, [this](bool on) { pm_10_fullscreen->setChecked(on); });
    splashFollows_ = program_.settings.onChange<bool>(
        setting::SplashScreen, [this](bool on) { pm_11_splashscreen->setChecked(on); });
    pm_0_menu.setDefaultAction(pm_1_about);
    QFont bold = pm_1_about->font();
    bold.setBold(true);
    pm_1_about->setFont(bold);
    connect(&pm_0_menu, &QMenu::aboutToShow, this, &ContextMenu::pm_0_menuPopup);
    gameMenu_ = new GameMenu(program, mainWindow, *this);
}

ContextMenu::~ContextMenu() {
    delete gameMenu_;
}

// The shortcut is shown beside the caption only; the main window's key handler runs it, so it works
// exactly while that window has the keyboard.
QAction* ContextMenu::addItem(const QString& caption, const QString& shortcut,
                              void (ContextMenu::*handler)()) {
    QAction* item = pm_0_menu.addAction(shortcut.isEmpty() ? caption : caption + '\t' + shortcut);
    item->setData(caption);
    // Qt flips a check item before it reports the trigger; the commands set the check state themselves.
    connect(item, &QAction::triggered, this, [this, item, handler] {
        if (item->isCheckable()) {
            item->setChecked(!item->isChecked());
        }
        (this->*handler)();
    });
    return item;
}

void ContextMenu::fillGameMenuItems() {
    GameMenuItems = {pm_1_about,         pm_2_readme, pm_3_whatsnew, pm_4_manual, pm_5_n1,
                     pm_6_config,        pm_7_keys,   pm_8_hiscore,  pm_9_n2,     pm_10_fullscreen,
                     pm_11_splashscreen, pm_13_n3,    pm_14_exit};
}

void ContextMenu::popup(QPoint globalPos) {
    pm_0_menu.popup(globalPos);
}

bool ContextMenu::shortcutKey(int virtualKey) {
    void (ContextMenu::*command)() = nullptr;
    switch (virtualKey) {
    case vk::F1:
        command = &ContextMenu::pm_1_aboutClick;
        break;
    case vk::F2:
        command = &ContextMenu::pm_2_readmeClick;
        break;
    case vk::F3:
        command = &ContextMenu::pm_3_whatsnewClick;
        break;
    case vk::F4:
        command = &ContextMenu::pm_4_manualClick;
        break;
    case vk::F12:
        command = &ContextMenu::pm_10_fullscreenClick;
        break;
    case vk::Escape:
        command = &ContextMenu::pm_14_exitClick;
        break;
    default:
        return false;
    }
    pm_0_menuPopup();
    (this->*command)();
    return true;
}

void ContextMenu::setFullscreenChecked(bool checked) {
    pm_10_fullscreen->setChecked(checked);
}
void ContextMenu::setSplashChecked(bool checked) {
    pm_11_splashscreen->setChecked(checked);
}
bool ContextMenu::fullscreenChecked() const {
    return pm_10_fullscreen->isChecked();
}
bool ContextMenu::splashChecked() const {
    return pm_11_splashscreen->isChecked();
}

void ContextMenu::pm_0_menuPopup() {
    const SplashDialog* splash = mainWindow_.sideWindows().splash;
    const bool boxChecked = splash != nullptr ? splash->showAtStartChecked() : true;
    pm_11_splashscreen->setChecked(program_.settings.read(setting::SplashScreen, boxChecked));
    if (program_.FullscreenActive && mainWindow_.GameMenuOpen) {
        mainWindow_.GameMenuOpen = false;
        gameMenu_->Vid_Display_Game_Menu();
    }
}

void ContextMenu::pm_1_aboutClick() {
    AboutDialog& about = *mainWindow_.sideWindows().about;
    about.show();
    about.raise();
    about.activateWindow();
}

void ContextMenu::pm_2_readmeClick() {
    program_.desktop.open("Readme.txt");
}
void ContextMenu::pm_3_whatsnewClick() {
    program_.desktop.open("Whatsnew.txt");
}

void ContextMenu::pm_4_manualClick() {
    ManualWindow& manual = *mainWindow_.sideWindows().manual;
    manual.show();
    manual.raise();
    manual.activateWindow();
}

void ContextMenu::pm_6_configClick() {
    program_.desktop.open("Config.ini");
}

void ContextMenu::pm_7_keysClick() {
    // Centred once shown, when its frame is known.
    KeySettingsDialog& keys = *mainWindow_.sideWindows().keys;
    keys.show();
    centreOnScreen(keys);
    keys.activateWindow();
    mainWindow_.setEnabled(false);
}

void ContextMenu::pm_8_hiscoreClick() {
    program_.handheld.resetHighScores();
    program_.desktop.beep();
}

void ContextMenu::pm_10_fullscreenClick() {
    program_.FullscreenActive = !program_.FullscreenActive;
    mainWindow_.GameMenuOpen = false;
    program_.settings.write(setting::FullscreenMode, program_.FullscreenActive);
    mainWindow_.relayoutSkin();
}

void ContextMenu::pm_11_splashscreenClick() {
    program_.settings.write(setting::SplashScreen, !pm_11_splashscreen->isChecked());
}

void ContextMenu::pm_14_exitClick() {
    program_.desktop.requestTermination();
}

} // namespace brelko
