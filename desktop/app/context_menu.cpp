#include "desktop/app/context_menu.h"

#include "desktop/app/display_menu.h"
#include "desktop/app/game_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/menu_item_accessible.h"
#include "desktop/app/program.h"
#include "desktop/app/screenshot.h"
#include "desktop/app/size_menu.h"
#include "desktop/app/sound_menu.h"
#include "desktop/app/window_notices.h"
#include "desktop/dialogs/about.h"
#include "desktop/dialogs/high_scores.h"
#include "desktop/dialogs/keys.h"
#include "desktop/dialogs/manual.h"
#include "desktop/dialogs/screen_centring.h"
#include "desktop/dialogs/splash.h"
#include "desktop/qt/shortcut_text.h"
#include "host/background_pause.h"
#include "platform/virtual_key_codes.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace brelko {

ContextMenu::ContextMenu(Program& program, MainWindow& mainWindow)
    : program_(program), mainWindow_(mainWindow), menu_(&mainWindow) {
    aboutItem_ = addItem(tr("About..."), "F1", &ContextMenu::aboutClicked);
    readmeItem_ = addItem(tr("View 'Readme.txt'"), "F2", &ContextMenu::readmeClicked);
    whatsNewItem_ = addItem(tr("View 'Whatsnew.txt'"), "F3", &ContextMenu::whatsNewClicked);
    manualItem_ = addItem(tr("View manual"), "F4", &ContextMenu::manualClicked);
    viewersEnd_ = menu_.addSeparator();
    editConfigurationItem_ =
        addItem(tr("Edit configuration file"), "", &ContextMenu::editConfigurationClicked);
    keySettingsItem_ = addItem(tr("Key settings"), "", &ContextMenu::keySettingsClicked);
    resetHighScoresItem_ = addItem(tr("Reset Hiscores"), "", &ContextMenu::resetHighScoresClicked);
    settingsEnd_ = menu_.addSeparator();
    fullscreenItem_ = addItem(tr("Display in fullscreen mode"), "F12", &ContextMenu::fullscreenClicked);
    splashAtStartItem_ =
        addItem(tr("Display splash screen at startup"), "", &ContextMenu::splashAtStartClicked);
    soundMenu_ = new SoundMenu(program, &mainWindow);
    soundItem_ = menu_.addMenu(&soundMenu_->menu());
    soundItem_->setData(soundMenu_->menu().title());
    pauseInBackgroundItem_ =
        addItem(tr("Pause when in the background"), "", &ContextMenu::pauseInBackgroundClicked);
    showNoticesItem_ = addItem(tr("Show notices"), "", &ContextMenu::showNoticesClicked);
    optionsEnd_ = menu_.addSeparator();
    screenshotItem_ = addItem(tr("Screenshot"), shortcutText(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                              &ContextMenu::screenshotClicked);
    highScoresItem_ = addItem(tr("High scores"), "", &ContextMenu::highScoresClicked);
    picturesEnd_ = menu_.addSeparator();
    pauseItem_ = addItem(tr("Pause"), "Pause", &ContextMenu::pauseClicked);
    pauseText_ = pauseItem_->text();
    pauseCaption_ = pauseItem_->data().toString();
    exitItem_ = addItem(tr("Exit"), "Esc", &ContextMenu::exitClicked);
    sizeMenu_ = new SizeMenu(program, mainWindow, &menu_);
    sizeItem_ = menu_.insertMenu(splashAtStartItem_, sizeMenu_);
    sizeItem_->setData(sizeMenu_->title());
    displayMenu_ = new DisplayMenu(program, &menu_);
    menu_.insertMenu(splashAtStartItem_, displayMenu_);
    fullscreenItem_->setCheckable(true);
    splashAtStartItem_->setCheckable(true);
    splashAtStartItem_->setChecked(true);
    pauseInBackgroundItem_->setCheckable(true);
    showNoticesItem_->setCheckable(true);
    pauseItem_->setCheckable(true);
    fullscreenFollows_ = program_.settings.onChange<bool>(
        setting::FullscreenMode, [this](bool on) { fullscreenItem_->setChecked(on); });
    splashFollows_ = program_.settings.onChange<bool>(
        setting::SplashScreen, [this](bool on) { splashAtStartItem_->setChecked(on); });
    pauseInBackgroundFollows_ = program_.settings.onChange<bool>(
        setting::PauseInBackground, [this](bool on) { pauseInBackgroundItem_->setChecked(on); });
    showNoticesFollows_ = program_.settings.onChange<bool>(
        setting::ShowNotices, [this](bool on) { showNoticesItem_->setChecked(on); });
    menu_.setDefaultAction(aboutItem_);
    QFont bold = aboutItem_->font();
    bold.setBold(true);
    aboutItem_->setFont(bold);
    connect(&menu_, &QMenu::aboutToShow, this, [this] {
        beforeOpen();
        opening();
    });
    gameMenu_ = new GameMenu(program, mainWindow, *this);
}

ContextMenu::~ContextMenu() {
    delete gameMenu_;
    delete soundMenu_;
}

// The shortcut is shown beside the caption only; the main window's key handler runs it, so it works
// exactly while that window has the keyboard.
QAction* ContextMenu::addItem(const QString& caption, const QString& shortcut,
                              void (ContextMenu::*handler)()) {
    QAction* item = menu_.addAction(shortcut.isEmpty() ? caption : caption + '\t' + shortcut);
    item->setData(caption);
    nameByCaption(*item);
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
    gameMenuItems = {aboutItem_,       readmeItem_,
                     whatsNewItem_,    manualItem_,
                     viewersEnd_,      editConfigurationItem_,
                     keySettingsItem_, resetHighScoresItem_,
                     settingsEnd_,     fullscreenItem_,
                     sizeItem_,        splashAtStartItem_,
                     soundItem_,       pauseInBackgroundItem_,
                     showNoticesItem_, optionsEnd_,
                     screenshotItem_,  highScoresItem_,
                     picturesEnd_,     pauseItem_,
                     exitItem_};
}

void ContextMenu::popup(QPoint globalPos) {
    menu_.popup(globalPos);
}

bool ContextMenu::menuKey(MenuKey key) {
    if (program_.fullscreenActive()) {
        if (key == MenuKey::Open) {
            gameMenu_->toggleByKeyboard();
            return true;
        }
        return gameMenu_->key(key);
    }
    if (key != MenuKey::Open) {
        return false;
    }
    const QPoint pointer = QCursor::pos();
    const QRect handheld = mainWindow_.frameGeometry();
    const QSize size = menu_.sizeHint();
    popup(handheld.contains(pointer) ? pointer
                                     : handheld.center() - QPoint(size.width() / 2, size.height() / 2));
    return true;
}

bool ContextMenu::shortcutKey(int virtualKey) {
    void (ContextMenu::*command)() = nullptr;
    switch (virtualKey) {
    case vk::F1:
        command = &ContextMenu::aboutClicked;
        break;
    case vk::F2:
        command = &ContextMenu::readmeClicked;
        break;
    case vk::F3:
        command = &ContextMenu::whatsNewClicked;
        break;
    case vk::F4:
        command = &ContextMenu::manualClicked;
        break;
    case vk::F12:
        command = &ContextMenu::fullscreenClicked;
        break;
    case vk::Pause:
        command = &ContextMenu::pauseClicked;
        break;
    case vk::Escape:
        command = &ContextMenu::exitClicked;
        break;
    default:
        return false;
    }
    beforeOpen();
    (this->*command)();
    return true;
}

bool ContextMenu::controlShortcutKey(int qtKey, bool shift) {
    // Ctrl+Z takes a reset of the high scores back while it can; otherwise it stays a key like any other.
    if (qtKey == Qt::Key_Z) {
        return program_.highScoreUndo.undo();
    }
    if (qtKey == Qt::Key_S && shift) {
        beforeOpen();
        screenshotClicked();
        return true;
    }
    if (qtKey != Qt::Key_M) {
        return false;
    }
    beforeOpen();
    soundMenu_->muteClicked();
    return true;
}

void ContextMenu::setFullscreenChecked(bool checked) {
    fullscreenItem_->setChecked(checked);
}
void ContextMenu::setSplashChecked(bool checked) {
    splashAtStartItem_->setChecked(checked);
}
bool ContextMenu::fullscreenChecked() const {
    return fullscreenItem_->isChecked();
}
bool ContextMenu::splashChecked() const {
    return splashAtStartItem_->isChecked();
}

void ContextMenu::opening() {
    // Between games, while the game left at the last exit is offered, the Pause item resumes it.
    const bool running = inRunningGame(program_.handheld.state().currentMode);
    const bool resumes = !running && program_.leftGame.offered();
    const QString caption = resumes ? tr("Resume game") : pauseCaption_;
    pauseItem_->setText(resumes ? caption + '\t' + pauseText_.section('\t', 1) : pauseText_);
    pauseItem_->setData(caption);
    pauseItem_->setCheckable(!resumes);
    pauseItem_->setEnabled(running || resumes);
    pauseItem_->setChecked(pausedBefore_);
    pauseInBackground(program_.handheld, program_.settings);
}

void ContextMenu::beforeOpen() {
    pausedBefore_ = program_.handheld.paused();
    pauseInBackgroundItem_->setChecked(program_.settings.read(setting::PauseInBackground));
    showNoticesItem_->setChecked(program_.settings.read(setting::ShowNotices));
    const SplashDialog* splash = mainWindow_.sideWindows().splash;
    const bool boxChecked = splash != nullptr ? splash->showAtStartChecked() : true;
    splashAtStartItem_->setChecked(program_.settings.read(setting::SplashScreen, boxChecked));
    if (program_.fullscreenActive() && mainWindow_.gameMenuOpen) {
        mainWindow_.gameMenuOpen = false;
        gameMenu_->showGameMenu();
    }
}

void ContextMenu::aboutClicked() {
    AboutDialog& about = *mainWindow_.sideWindows().about;
    about.show();
    about.raise();
    about.activateWindow();
}

void ContextMenu::readmeClicked() {
    program_.desktop.open("Readme.txt");
}
void ContextMenu::whatsNewClicked() {
    program_.desktop.open("Whatsnew.txt");
}

void ContextMenu::manualClicked() {
    ManualWindow& manual = *mainWindow_.sideWindows().manual;
    manual.show();
    manual.raise();
    manual.activateWindow();
}

void ContextMenu::editConfigurationClicked() {
    program_.desktop.open("Config.ini");
}

void ContextMenu::keySettingsClicked() {
    // Centred once shown, when its frame is known.
    KeySettingsDialog& keys = *mainWindow_.sideWindows().keys;
    keys.show();
    centreOnScreen(keys, mainWindow_.handheldScreen());
    keys.activateWindow();
    mainWindow_.setEnabled(false);
}

void ContextMenu::resetHighScoresClicked() {
    program_.highScoreUndo.reset();
    program_.desktop.beep();
}

void ContextMenu::fullscreenClicked() {
    mainWindow_.gameMenuOpen = false;
    program_.settings.write(setting::FullscreenMode, !program_.fullscreenActive());
    mainWindow_.relayoutSkin();
}

void ContextMenu::splashAtStartClicked() {
    program_.settings.write(setting::SplashScreen, !splashAtStartItem_->isChecked());
}

void ContextMenu::pauseInBackgroundClicked() {
    program_.settings.write(setting::PauseInBackground, !pauseInBackgroundItem_->isChecked());
}

void ContextMenu::showNoticesClicked() {
    program_.settings.write(setting::ShowNotices, !showNoticesItem_->isChecked());
}

void ContextMenu::screenshotClicked() {
    // Taken from the in-window menu, the picture shows the handheld, not the menu's panel without its rows.
    if (mainWindow_.gameMenuOpen) {
        mainWindow_.gameMenuOpen = false;
        gameMenu_->showGameMenu();
    }
    const QString home = QDir::homePath();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString folder = picturesFolder(
        home, QDir::isAbsolutePath(configHome) ? configHome : home + QStringLiteral("/.config"));
    const ScreenshotResult saved =
        saveScreenshot(mainWindow_.canvas().deviceImage(), folder, QDateTime::currentDateTime());
    mainWindow_.notices().show(saved.path.isEmpty()
                                   ? tr("Screenshot not saved: %1").arg(saved.error)
                                   : tr("Screenshot saved: %1").arg(QFileInfo(saved.path).fileName()));
}

void ContextMenu::highScoresClicked() {
    HighScoresDialog& scores = *mainWindow_.sideWindows().highScores;
    scores.show();
    scores.raise();
    scores.activateWindow();
}

void ContextMenu::pauseClicked() {
    if (!inRunningGame(program_.handheld.state().currentMode) && program_.leftGame.resume()) {
        return;
    }
    if (pausedBefore_) {
        program_.handheld.resume();
    } else {
        program_.handheld.pause();
    }
}

void ContextMenu::exitClicked() {
    program_.desktop.requestTermination();
}

} // namespace brelko
