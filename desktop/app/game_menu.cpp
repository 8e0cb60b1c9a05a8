#include "desktop/app/game_menu.h"

#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu_picture.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/dialogs/accessible_role.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/drawing/qt_values.h"
#include "desktop/qt/translated_text.h"
#include "display/zoom.h"
#include "host/game_menu_layout.h"

#include <QFont>
#include <QMenu>
#include <optional>
#include <utility>

namespace brelko {

namespace {

// A control of the open menu goes at once from the screen; it is deleted once the event that closed the
// menu, perhaps its own release, has been delivered.
template <typename Control> void removeLater(Control*& control) {
    if (control) {
        control->hide();
        control->deleteLater();
        control = nullptr;
    }
}

const std::vector<GameMenuRow*> kNoRows;

} // namespace

GameMenu::GameMenu(Program& program, MainWindow& mainWindow, ContextMenu& menu)
    : program_(program), mainWindow_(mainWindow), menu_(menu) {
    smaller_.setText(QStringLiteral("-"));
    larger_.setText(QStringLiteral("+"));
    connect(&smaller_, &QAction::triggered, this, [this] { stepSize(ZoomKey::Smaller); });
    connect(&larger_, &QAction::triggered, this, [this] { stepSize(ZoomKey::Larger); });
}

const std::vector<GameMenuRow*>& GameMenu::rows() const {
    return levels_.empty() ? kNoRows : levels_.front().rows;
}

void GameMenu::symbolClicked() {
    if (!mainWindow_.gameMenuOpen) {
        menu_.beforeOpen();
        menu_.opening();
    }
    mainWindow_.gameMenuOpen = !mainWindow_.gameMenuOpen;
    showGameMenu();
}

void GameMenu::toggleByKeyboard() {
    symbolClicked();
    if (mainWindow_.gameMenuOpen) {
        moveFocus(levels_.front(), true);
    }
}

bool GameMenu::key(MenuKey key) {
    if (!mainWindow_.gameMenuOpen || levels_.empty()) {
        return false;
    }
    switch (key) {
    case MenuKey::Up:
    case MenuKey::Down:
        moveFocus(levels_.back(), key == MenuKey::Down);
        return true;
    case MenuKey::Right:
    case MenuKey::Enter:
        enterFocused(key == MenuKey::Right);
        return true;
    case MenuKey::Left:
    case MenuKey::Escape:
        if (levels_.size() > 1) {
            closeSubmenusAbove(levels_.size() - 2);
        } else {
            close();
        }
        return true;
    case MenuKey::Open:
    case MenuKey::None:
        break;
    }
    return false;
}

void GameMenu::moveFocus(Level& level, bool down) {
    const std::optional<int> before = level.focus.row();
    if (down) {
        level.focus.down();
    } else {
        level.focus.up();
    }
    if (before) {
        level.rows[static_cast<std::size_t>(*before)]->setFocusLook(false);
    }
    if (const std::optional<int> row = level.focus.row()) {
        level.rows[static_cast<std::size_t>(*row)]->setFocusLook(true);
    }
}

void GameMenu::enterFocused(bool submenusOnly) {
    const std::size_t level = levels_.size() - 1;
    const std::optional<int> row = levels_[level].focus.row();
    if (!row) {
        return;
    }
    QAction* item = levels_[level].items[static_cast<std::size_t>(*row)];
    if (item->menu() != nullptr) {
        openSubmenu(level, *row, true);
    } else if (!submenusOnly) {
        // The rows go before the command runs, as after a click.
        close();
        item->trigger();
    }
}

void GameMenu::close() {
    mainWindow_.gameMenuOpen = false;
    showGameMenu();
}

void GameMenu::rowClicked(std::size_t level, int row) {
    QAction* item = levels_[level].items[static_cast<std::size_t>(row)];
    if (item->menu() == nullptr) {
        item->trigger();
        return;
    }
    // A second click on the row that opened the submenu closes it.
    const bool open = levels_.size() > level + 1 && levels_[level + 1].openedBy == row;
    closeSubmenusAbove(level);
    if (!open) {
        openSubmenu(level, row, false);
    }
}

void GameMenu::openSubmenu(std::size_t level, int row, bool byKeyboard) {
    closeSubmenusAbove(level);
    QMenu& submenu = *levels_[level].items[static_cast<std::size_t>(row)]->menu();
    // The submenu brings its items up to date as it does before it pops up.
    emit submenu.aboutToShow();
    Level opened;
    opened.openedBy = row;
    for (QAction* item : submenu.actions()) {
        if (item->isVisible()) {
            opened.items.push_back(item);
        }
    }
    const GameMenuRow& beside = *levels_[level].rows[static_cast<std::size_t>(row)];
    const QRect place = toQRect(
        game_menu::submenuRect(fromQRect(QRect(beside.mapTo(&mainWindow_, QPoint(0, 0)), beside.size())),
                               static_cast<int>(opened.items.size()), scale_, mainWindow_.width(),
                               mainWindow_.height(), rowHeight_));
    opened.panel = new GameMenuPanel(&mainWindow_);
    opened.panel->setGeometry(place);
    levels_.push_back(std::move(opened));
    addRows(levels_.size() - 1, levels_.back().panel);
    levels_.back().panel->show();
    levels_.back().panel->raise();
    if (byKeyboard) {
        moveFocus(levels_.back(), true);
    }
}

void GameMenu::closeSubmenusAbove(std::size_t level) {
    while (levels_.size() > level + 1) {
        for (GameMenuRow*& row : levels_.back().rows) {
            removeLater(row);
        }
        removeLater(levels_.back().panel);
        levels_.pop_back();
    }
}

void GameMenu::addRows(std::size_t level, QWidget* parent) {
    std::vector<bool> takesFocus;
    Level& adding = levels_[level];
    for (std::size_t i = 0; i < adding.items.size(); ++i) {
        QAction* item = adding.items[i];
        auto* row = new GameMenuRow(parent, item, scale_);
        adding.rows.push_back(row);
        const int n = static_cast<int>(i);
        row->setGeometry(toQRect(level == 0 ? game_menu::rowRect(n, scale_, rowHeight_)
                                            : game_menu::submenuRowRect(n, scale_, rowHeight_)));
        takesFocus.push_back(!item->isSeparator() && item->isEnabled());
        if (takesFocus.back()) {
            connect(row, &GameMenuRow::clicked, this, [this, level, n] { rowClicked(level, n); });
            // A row that opens a submenu leaves the menu open.
            if (item->menu() == nullptr) {
                connect(row, &GameMenuRow::released, this, [this](Qt::MouseButton button) {
                    if (button == Qt::LeftButton) {
                        close();
                    }
                });
            }
        }
        connect(row, &GameMenuRow::rightPressed, &mainWindow_, [this](QPoint globalPos) {
            if (mainWindow_.contextMenuRequested) {
                mainWindow_.contextMenuRequested(globalPos);
            }
        });
        row->show();
        row->raise();
    }
    adding.focus = MenuFocus(std::move(takesFocus));
}

void GameMenu::showGameMenu() {
    Face& face = program_.face;
    if (!mainWindow_.gameMenuOpen) {
        closeSubmenusAbove(0);
        if (!levels_.empty()) {
            for (GameMenuRow*& row : levels_.front().rows) {
                removeLater(row);
            }
            levels_.clear();
        }
        for (GameMenuRow*& button : sizeButtons_) {
            removeLater(button);
        }
        removeLater(sizeLabel_);
        game_menu::placeClosed(face, scale_);
        return;
    }
    if (!levels_.empty()) {
        return;
    }
    Level menu;
    menu.items.assign(menu_.gameMenuItems.begin(), menu_.gameMenuItems.end());
    levels_.push_back(std::move(menu));
    addRows(0, &mainWindow_);
    showSizeControls();
    const Rect frame = face.image(ImageId::btn_game_menu_background).rect;
    face.setRect(
        ImageId::btn_game_menu_background,
        game_menu::openRect(frame, static_cast<int>(menu_.gameMenuItems.size()), scale_, rowHeight_));
}

void GameMenu::placeClosed() {
    const int rows = static_cast<int>(menu_.gameMenuItems.size());
    scale_ = game_menu::menuScale(mainWindow_.screenHeight());
    rowHeight_ = game_menu::rowHeight(mainWindow_.screenHeight(), rows, scale_);
    const double ratio = mainWindow_.devicePixelRatioF();
    if (scale_ != pictureScale_ || ratio != pictureRatio_ || rowHeight_ != pictureRowHeight_) {
        pictureScale_ = scale_;
        pictureRatio_ = ratio;
        pictureRowHeight_ = rowHeight_;
        program_.face.setPicture(ImageId::btn_game_menu_background,
                                 makeQtPicture(drawGameMenuPicture(rows, scale_, ratio, rowHeight_)));
    }
    game_menu::placeClosed(program_.face, scale_);
}

// Right of the title: "-", the size, "+", each button greyed where the size goes no further that way.
void GameMenu::showSizeControls() {
    const int zoom = mainWindow_.zoomInUse();
    const std::vector<int>& offered = mainWindow_.zoomChoices();
    smaller_.setEnabled(steppedZoom(zoom, -1, offered) != zoom);
    larger_.setEnabled(steppedZoom(zoom, 1, offered) != zoom);
    sizeLabel_ = new QLabel(translatedText(game_menu::sizeText(zoom)), &mainWindow_);
    sizeLabel_->setGeometry(toQRect(game_menu::sizeLabelRect(scale_)));
    sizeLabel_->setAlignment(Qt::AlignCenter);
    QPalette colours = sizeLabel_->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    sizeLabel_->setPalette(colours);
    for (GameMenuRow*& button : sizeButtons_) {
        const bool smaller = &button == &sizeButtons_[0];
        QAction* step = smaller ? &smaller_ : &larger_;
        button = new GameMenuRow(&mainWindow_, step, scale_);
        sizeLabel_->setFont(button->font());
        button->setAlignment(Qt::AlignCenter);
        button->setText(step->text());
        button->setAccessibleName(smaller ? tr("Smaller") : tr("Larger"));
        setAccessibleRole(*button, QAccessible::Button);
        button->setGeometry(
            toQRect(smaller ? game_menu::smallerButtonRect(scale_) : game_menu::largerButtonRect(scale_)));
        connect(button, &GameMenuRow::clicked, step, &QAction::trigger);
    }
    for (QWidget* control : {static_cast<QWidget*>(sizeLabel_), static_cast<QWidget*>(sizeButtons_[0]),
                             static_cast<QWidget*>(sizeButtons_[1])}) {
        control->show();
        control->raise();
    }
}

// The new layout closes the menu: it opens again at once, its rows made anew.
void GameMenu::stepSize(ZoomKey key) {
    mainWindow_.zoomBy(key);
    mainWindow_.gameMenuOpen = true;
    showGameMenu();
}

} // namespace brelko
