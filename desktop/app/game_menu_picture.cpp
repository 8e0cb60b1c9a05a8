#include "desktop/app/game_menu_picture.h"

#include "host/game_menu_layout.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <cmath>

namespace brelko {

QImage drawGameMenuPicture(int rows, int scale, double ratio, int rowHeight) {
    const int width = game_menu::kRowWidth * scale;
    const int height = (game_menu::kRowHeight + rowHeight * rows) * scale;
    QImage picture(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kGameMenuPanelColour);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.fillRect(0, 0, game_menu::kRowWidth, game_menu::kRowHeight, Qt::black);
    for (int line = 0; line < 3; ++line) {
        painter.fillRect(8, 9 + line * 6, 20, 3, Qt::white);
    }
    QFont font("Liberation Sans");
    font.setPixelSize(game_menu::titleFontPixels(1));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(36, 0, 89, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("GameMenu", "Game menu"));
    return picture;
}

} // namespace brelko
