#include "desktop/app/game_menu_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

namespace brelko {

QImage drawGameMenuPicture() {
    QImage picture(256, 544, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 0, 204));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 256, 32, Qt::black);
    for (int line = 0; line < 3; ++line) {
        painter.fillRect(8, 9 + line * 6, 20, 3, Qt::white);
    }
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(36, 0, 89, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("GameMenu", "Game menu"));
    return picture;
}

} // namespace brelko
