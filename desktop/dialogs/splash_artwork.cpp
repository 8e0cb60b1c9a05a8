#include "desktop/dialogs/splash_artwork.h"

#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/handheld_drawing.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brelko {

namespace {

constexpr int kButtonWidth = 107;
constexpr int kButtonHeight = 30;

QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A rounded, glossy 107 x 30 button face in two tones with its label.
QImage buttonFace(const QColor& top, const QColor& bottom, const QColor& edge, const QString& label,
                  const QColor& labelColour) {
    QImage image = transparentImage(kButtonWidth, kButtonHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline(0.5, 0.5, kButtonWidth - 1, kButtonHeight - 1);
    QLinearGradient fill(0, 0, 0, kButtonHeight);
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(outline, 8, 8);
    QLinearGradient gloss(0, 0, 0, kButtonHeight / 2.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(2, 2, kButtonWidth - 4, kButtonHeight / 2.0 - 1), 6, 6);
    painter.setFont(dialogFont(15, FontBold));
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawText(QRectF(1, 1, kButtonWidth, kButtonHeight), Qt::AlignCenter, label);
    painter.setPen(labelColour);
    painter.drawText(QRectF(0, 0, kButtonWidth, kButtonHeight), Qt::AlignCenter, label);
    return image;
}

void drawBoxFront(QPainter& painter, const QRectF& front) {
    QLinearGradient fill(front.topLeft(), front.bottomLeft());
    fill.setColorAt(0.0, QColor(16, 36, 86));
    fill.setColorAt(0.6, QColor(34, 92, 172));
    fill.setColorAt(1.0, QColor(70, 150, 220));
    painter.setPen(QPen(QColor(8, 20, 50), 1));
    painter.setBrush(fill);
    painter.drawRect(front);

    painter.setFont(dialogFont(20, FontBold | FontItalic));
    painter.setPen(QColor(255, 214, 92));
    painter.drawText(QRectF(front.left(), front.top() + 4, front.width(), 24), Qt::AlignCenter,
                     QStringLiteral("BRELKO"));
    painter.setFont(dialogFont(9, FontBold));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(front.left(), front.top() + 27, front.width(), 12), Qt::AlignCenter,
                     QStringLiteral("DUCKLING GATE"));

    drawHandheld(painter, QRectF(front.left() + 34, front.top() + 42, 108, 72));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(6, 16, 40, 190));
    painter.drawRect(QRectF(front.left(), front.bottom() - 16, front.width(), 16));
    painter.setFont(dialogFont(9, FontBold));
    painter.setPen(QColor(255, 220, 120));
    painter.drawText(QRectF(front.left(), front.bottom() - 16, front.width(), 16), Qt::AlignCenter,
                     QStringLiteral("LCD GAME  +  CLOCK  +  ALARM"));
}

} // namespace

QImage splashBackground() {
    QImage image(460, 420, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 460, 52, kDarkBlue);
    painter.fillRect(0, 52, 460, 168, kMediumBlue);
    painter.fillRect(0, 220, 460, 160, Qt::white);
    painter.fillRect(0, 380, 460, 40, kDarkBlue);
    return image;
}

QImage boxPicture() {
    constexpr int width = 220;
    constexpr int height = 160;
    constexpr qreal depth = 22; // how far the top and the side recede
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF front(8, depth + 2, 176, height - depth - 6);
    // A soft shadow on the floor behind the box.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(QRectF(front.left() + 10, front.bottom() - 6, front.width() + depth, 10));

    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.left() + depth, front.top() - depth + 2);
    top.lineTo(front.right() + depth, front.top() - depth + 2);
    top.lineTo(front.topRight());
    top.closeSubpath();
    painter.setPen(QPen(QColor(8, 20, 50), 1));
    painter.setBrush(QColor(84, 140, 214));
    painter.drawPath(top);

    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.right() + depth, front.top() - depth + 2);
    side.lineTo(front.right() + depth, front.bottom() - depth + 2);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    QLinearGradient sideFill(front.topRight(), front.bottomRight());
    sideFill.setColorAt(0.0, QColor(10, 24, 60));
    sideFill.setColorAt(1.0, QColor(30, 84, 150));
    painter.setBrush(sideFill);
    painter.drawPath(side);

    drawBoxFront(painter, front);
    return image;
}

QImage playButtonPicture(bool enabled) {
    if (enabled) {
        return buttonFace(QColor(74, 150, 232), QColor(20, 70, 150), QColor(10, 40, 96),
                          QCoreApplication::translate("SplashArtwork", "Play"), Qt::white);
    }
    return buttonFace(QColor(214, 214, 214), QColor(158, 158, 158), QColor(120, 120, 120),
                      QCoreApplication::translate("SplashArtwork", "Play"), QColor(236, 236, 236));
}

QImage donationBadgePicture() {
    QImage image =
        buttonFace(QColor(255, 214, 92), QColor(230, 150, 30), QColor(150, 90, 10), QString(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A heart on the left, the invitation on the right.
    QPainterPath heart;
    heart.moveTo(18, 22);
    heart.cubicTo(6, 14, 9, 6, 14, 7);
    heart.cubicTo(16, 7, 18, 9, 18, 11);
    heart.cubicTo(18, 9, 20, 7, 22, 7);
    heart.cubicTo(27, 6, 30, 14, 18, 22);
    painter.setPen(QPen(QColor(120, 20, 30), 1));
    painter.setBrush(QColor(212, 40, 52));
    painter.drawPath(heart);
    painter.setFont(dialogFont(13, FontBold));
    painter.setPen(QColor(92, 48, 0));
    painter.drawText(QRectF(32, 0, 72, 17), Qt::AlignLeft | Qt::AlignBottom,
                     QCoreApplication::translate("SplashArtwork", "Donate"));
    painter.setFont(dialogFont(9, FontBold));
    painter.drawText(QRectF(32, 16, 72, 12), Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("SplashArtwork", "keep it going"));
    return image;
}

} // namespace brelko
