#include "desktop/app/game_menu_panel.h"

#include "desktop/app/game_menu_picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace brelko {

GameMenuPanel::GameMenuPanel(QWidget* parent) : QWidget(parent) {}

void GameMenuPanel::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), kGameMenuPanelColour);
}

} // namespace brelko
