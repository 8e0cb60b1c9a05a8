#include "desktop/app/game_menu_row.h"

#include "desktop/dialogs/accessible_role.h"
#include "host/game_menu_layout.h"

#include <QAction>
#include <QEnterEvent>
#include <QFont>
#include <QMenu>
#include <QMouseEvent>

namespace brelko {

namespace {

// Grey on the black panel stays readable (5:1) and is plainly not the white of an item that works.
const QColor kGreyedText(128, 128, 128);

} // namespace

QString rowCaption(const QAction& item) {
    const QString text = item.text().section('\t', 0, 0);
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        caption += text[i];
    }
    return caption;
}

GameMenuRow::GameMenuRow(QWidget* parent, QAction* item, int scale) : QLabel(parent) {
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (item->isSeparator()) {
        setAccessibleRole(*this, QAccessible::Separator);
        return;
    }
    setAccessibleName(rowCaption(*item));
    setAccessibleRole(*this, QAccessible::MenuItem);
    if (item->isCheckable()) {
        setAccessibleChecked(*this, item->isChecked());
    }
    active_ = item->isEnabled();
    QFont font("Liberation Sans");
    font.setPixelSize(game_menu::rowFontPixels(scale));
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedText);
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setText(QString::fromStdString(
        game_menu::rowText(rowCaption(*item).toStdString(), item->isChecked(), item->menu() != nullptr)));
    if (active_) {
        setCursor(Qt::PointingHandCursor);
    }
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

} // namespace brelko
