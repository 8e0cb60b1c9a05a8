#include "skin/indicators.h"

#include "skin/layout.h"
#include "skin/palette.h"

#include <QFont>
#include <QPainterPath>
#include <cstdio>

namespace brelko::skin {

namespace {

QFont indicatorFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(9);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void addLabel(SegmentSheet& sheet, const char* name, const char* text, QRect box) {
    sheet.add(
        name,
        [&](QPainter& p) {
            p.setFont(indicatorFont());
            p.setPen(kInk);
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        },
        SegmentSheet::Dense::FitToOneX);
}

void drawBell(QPainter& p, QRectF box) {
    const double x = box.left();
    const double y = box.top();
    const double w = box.width();
    const double h = box.height();
    QPainterPath bell;
    bell.moveTo(x + w * 0.5, y + h * 0.08);
    bell.cubicTo(x + w * 0.85, y + h * 0.1, x + w * 0.82, y + h * 0.55, x + w * 0.95, y + h * 0.8);
    bell.lineTo(x + w * 0.05, y + h * 0.8);
    bell.cubicTo(x + w * 0.18, y + h * 0.55, x + w * 0.15, y + h * 0.1, x + w * 0.5, y + h * 0.08);
    p.drawPath(bell);
    p.drawEllipse(QPointF(x + w * 0.5, y + h * 0.9), w * 0.14, h * 0.1);
}

} // namespace

void drawDucklingHead(QPainter& p, QPointF topLeft, double size) {
    const double s = size / 11.0;
    const QPointF o = topLeft;
    p.drawEllipse(QPointF(o.x() + 4.6 * s, o.y() + 5.5 * s), 4.3 * s, 4.3 * s);
    p.drawPolygon(QPolygonF(
        {o + QPointF(8.0 * s, 4.2 * s), o + QPointF(11.0 * s, 5.6 * s), o + QPointF(8.0 * s, 7.4 * s)}));
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(o.x() + 5.6 * s, o.y() + 4.2 * s), 0.9 * s, 0.9 * s);
    p.setCompositionMode(mode);
}

void addIndicators(SegmentSheet& sheet) {
    addLabel(sheet, "im_panel_game_a", "GAME A", {144, 52, 46, 10});
    addLabel(sheet, "im_panel_game_b", "GAME B", {144, 63, 46, 10});
    addLabel(sheet, "im_panel_time_1", "TIME 1", {144, 76, 46, 10});
    addLabel(sheet, "im_panel_time_2", "TIME 2", {144, 87, 46, 10});
    addLabel(sheet, "im_panel_time_am", "AM", {197, 57, 18, 10});
    addLabel(sheet, "im_panel_time_pm", "PM", {197, 80, 18, 10});
    sheet.add("im_panel_bell", [](QPainter& p) { drawBell(p, QRectF(330, 52, 12, 12)); });
    addLabel(sheet, "im_panel_alarm", "ALARM", {346, 53, 40, 10});
    addLabel(sheet, "im_panel_chrono", "CHRONO", {330, 69, 50, 10});
    addLabel(sheet, "im_panel_date", "DATE", {330, 84, 40, 10});
    sheet.add("im_panel_time_colon", [](QPainter& p) {
        p.drawEllipse(QPointF(kColonCenter.x(), kColonCenter.y() - 7.5), 2.2, 2.2);
        p.drawEllipse(QPointF(kColonCenter.x(), kColonCenter.y() + 7.5), 2.2, 2.2);
    });
    for (int mark = 1; mark <= 10; ++mark) {
        char name[32];
        std::snprintf(name, sizeof name, "im_panel_miss_%02d", mark);
        const double left = kMissMarkLeft + kMissMarkPitch * (mark - 1);
        sheet.add(name,
                  [&](QPainter& p) { drawDucklingHead(p, QPointF(left, kMissMarkTop), kMissMarkSize); });
    }
}

} // namespace brelko::skin
