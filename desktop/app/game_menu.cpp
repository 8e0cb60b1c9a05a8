#include "desktop/app/game_menu.h"

#include "desktop/app/context_menu.h"
#include "desktop/app/main_window.h"
#include "desktop/app/program.h"
#include "desktop/drawing/qt_values.h"
#include "desktop/qt/translated_text.h"
#include "host/game_menu_layout.h"

#include <QAction>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

namespace brelko {

GameMenuRow::GameMenuRow(QWidget* parent, QAction* item) : QLabel(parent) {
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString caption = item->data().toString();
    if (item->isSeparator()) {
        return;
    }
    active_ = item->isEnabled();
    // A 16-pixel character cell: the glyphs' em is the cell less the font's leading.
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setText(QString::fromStdString(
        game_menu::rowText(caption.toStdString(), item->isChecked(), item->menu() != nullptr)));
    setCursor(Qt::PointingHandCursor);
    setEnabled(active_);
}

void GameMenuRow::setFocusLook(bool focused) {
    focused_ = focused;
    showLook();
}

void GameMenuRow::showLook() {
    setAutoFillBackground(active_ && (hovered_ || focused_));
    update();
}

void GameMenuRow::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    hovered_ = true;
    showLook();
}

void GameMenuRow::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    hovered_ = false;
    showLook();
}

void GameMenuRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightPressed(event->globalPosition().toPoint());
        return;
    }
    pressedInside_ = active_ && event->button() == Qt::LeftButton;
}

// A click is a left press and release inside the row; it comes before the release itself, as the menu
// closes on the release after the row's command has run.
void GameMenuRow::mouseReleaseEvent(QMouseEvent* event) {
    if (!active_) {
        return;
    }
    if (event->button() == Qt::LeftButton && pressedInside_ && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    pressedInside_ = false;
    emit released(event->button());
}

GameMenu::GameMenu(Program& program, MainWindow& mainWindow, ContextMenu& menu)
    : program_(program), mainWindow_(mainWindow), menu_(menu) {
    smaller_.setData(QString("-"));
    larger_.setData(QString("+"));
    connect(&smaller_, &QAction::triggered, this, [this] { mainWindow_.zoomBy(ZoomKey::Smaller); });
    connect(&larger_, &QAction::triggered, this, [this] { mainWindow_.zoomBy(ZoomKey::Larger); });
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
        moveFocus(true);
    }
}

bool GameMenu::key(MenuKey key) {
    if (!mainWindow_.gameMenuOpen) {
        return false;
    }
    switch (key) {
    case MenuKey::Up:
    case MenuKey::Down:
        moveFocus(key == MenuKey::Down);
        return true;
    case MenuKey::Right:
    case MenuKey::Enter:
        runFocused(key == MenuKey::Right);
        return true;
    case MenuKey::Left:
    case MenuKey::Escape:
        close();
        return true;
    case MenuKey::Open:
    case MenuKey::None:
        break;
    }
    return false;
}

void GameMenu::moveFocus(bool down) {
    const std::optional<int> before = focus_.row();
    if (down) {
        focus_.down();
    } else {
        focus_.up();
    }
    if (before) {
        rows_[*before + 1]->setFocusLook(false);
    }
    if (const std::optional<int> row = focus_.row()) {
        rows_[*row + 1]->setFocusLook(true);
    }
}

void GameMenu::runFocused(bool submenusOnly) {
    const std::optional<int> row = focus_.row();
    if (!row) {
        return;
    }
    QAction* item = menu_.gameMenuItems[static_cast<std::size_t>(*row)];
    QMenu* submenu = item->menu();
    if (submenu == nullptr && submenusOnly) {
        return;
    }
    // The rows go with the menu: the submenu's place is taken before it closes.
    const QPoint beside = rows_[*row + 1]->mapToGlobal(QPoint(rows_[*row + 1]->width(), 0));
    close();
    if (submenu != nullptr) {
        submenu->popup(beside);
        // Opened from the keyboard, its first item has the focus, as in the context menu after Down.
        if (!submenu->actions().isEmpty()) {
            submenu->setActiveAction(submenu->actions().constFirst());
        }
    } else {
        item->trigger();
    }
}

void GameMenu::close() {
    mainWindow_.gameMenuOpen = false;
    showGameMenu();
}

void GameMenu::showGameMenu() {
    Face& face = program_.face;
    const Rect frame = face.image(ImageId::btn_game_menu_background).rect;
    if (!mainWindow_.gameMenuOpen) {
        // A row may be closing the menu from inside its own release event: it is deleted once that event
        // has been delivered, and hidden at once.
        const auto close = [](auto*& control) {
            if (control) {
                control->hide();
                control->deleteLater();
                control = nullptr;
            }
        };
        for (GameMenuRow*& row : rows_) {
            close(row);
        }
        for (GameMenuRow*& button : sizeButtons_) {
            close(button);
        }
        close(sizeLabel_);
        closeGameMenu(face);
        return;
    }
    const int count = static_cast<int>(menu_.gameMenuItems.size());
    std::vector<bool> takesFocus;
    for (int i = 1; i <= count; ++i) {
        QAction* item = menu_.gameMenuItems[i - 1];
        auto* row = new GameMenuRow(&mainWindow_, item);
        rows_[i] = row;
        row->setGeometry(toQRect(game_menu::rowRect(i - 1)));
        takesFocus.push_back(!item->isSeparator() && item->isEnabled());
        if (takesFocus.back()) {
            if (item->menu() != nullptr) {
                // A submenu opens beside its row, as the context menu opens it beside its item.
                connect(row, &GameMenuRow::clicked, item->menu(), [row, submenu = item->menu()] {
                    submenu->popup(row->mapToGlobal(QPoint(row->width(), 0)));
                });
            } else {
                connect(row, &GameMenuRow::clicked, item, &QAction::trigger);
            }
            connect(row, &GameMenuRow::released, this, &GameMenu::rowReleased);
        }
        connect(row, &GameMenuRow::rightPressed, &mainWindow_, [this](QPoint globalPos) {
            if (mainWindow_.contextMenuRequested) {
                mainWindow_.contextMenuRequested(globalPos);
            }
        });
        row->show();
        row->raise();
    }
    focus_ = MenuFocus(std::move(takesFocus));
    showSizeControls();
    face.setRect(ImageId::btn_game_menu_background, game_menu::openRect(frame, count));
}

// Right of the title: "-", the size, "+". A click on either button changes the size and closes the menu.
void GameMenu::showSizeControls() {
    sizeLabel_ = new QLabel(translatedText(game_menu::sizeText(mainWindow_.zoomInUse())), &mainWindow_);
    sizeLabel_->setGeometry(toQRect(game_menu::sizeLabelRect()));
    sizeLabel_->setAlignment(Qt::AlignCenter);
    QPalette colours = sizeLabel_->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    sizeLabel_->setPalette(colours);
    for (GameMenuRow*& button : sizeButtons_) {
        const bool smaller = &button == &sizeButtons_[0];
        QAction* step = smaller ? &smaller_ : &larger_;
        button = new GameMenuRow(&mainWindow_, step);
        sizeLabel_->setFont(button->font());
        button->setText(step->data().toString());
        button->setAlignment(Qt::AlignCenter);
        button->setGeometry(
            toQRect(smaller ? game_menu::smallerButtonRect() : game_menu::largerButtonRect()));
        connect(button, &GameMenuRow::clicked, step, &QAction::trigger);
        connect(button, &GameMenuRow::released, this, &GameMenu::rowReleased);
    }
    for (QWidget* control : {static_cast<QWidget*>(sizeLabel_), static_cast<QWidget*>(sizeButtons_[0]),
                             static_cast<QWidget*>(sizeButtons_[1])}) {
        control->show();
        control->raise();
    }
}

void GameMenu::rowReleased(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        close();
    }
}

} // namespace brelko
