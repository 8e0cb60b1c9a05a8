#include "skin/manual_pages.h"

#include "skin/densities.h"
#include "skin/digits.h"
#include "skin/indicators.h"
#include "skin/layout.h"
#include "skin/manual_text.h"
#include "skin/palette.h"
#include "skin/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <functional>

namespace brelko::skin {

namespace {

const QColor kPaper(248, 243, 228);
const QColor kHeading(168, 46, 34);
const QColor kText(40, 40, 46);
constexpr int kMargin = 14;
// The viewer lays its close button over the top right corner and its arrows over the bottom corners.
constexpr int kTextTop = 34;
constexpr int kTextBottom = 248;

QFont pageFont(int pixelSize, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void drawFrame(QPainter& p, int page, const char* heading) {
    p.fillRect(0, 0, kManualWidth, kManualHeight, kPaper);
    p.setPen(kHeading);
    p.setFont(pageFont(15, true));
    p.drawText(QRect(kMargin, 8, kManualWidth - 2 * kMargin - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
               heading);
    p.setPen(QPen(kHeading, 1.5));
    p.drawLine(kMargin, 29, kManualWidth - kMargin, 29);
    p.setPen(QColor(120, 110, 96));
    p.setFont(pageFont(10, false));
    p.drawText(QRect(0, 252, kManualWidth, 14), Qt::AlignCenter, QString("- %1 -").arg(page));
}

void drawBody(QPainter& p, const char* html, int width) {
    QTextDocument document;
    document.setDefaultFont(pageFont(11, false));
    document.setDocumentMargin(0);
    document.setDefaultStyleSheet("p { margin-top: 0px; margin-bottom: 5px; } table { margin-bottom: 6px; }");
    document.setHtml(html);
    document.setTextWidth(width);
    p.save();
    p.translate(kMargin, kTextTop);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kText);
    context.clip = QRectF(0, 0, width, kTextBottom - kTextTop);
    p.setClipRect(context.clip);
    document.documentLayout()->draw(&p, context);
    p.restore();
}

// The handheld in miniature beside the text of the first page.
void drawDevice(QPainter& p, const QImage& device) {
    constexpr int kWidth = 190;
    const int density = static_cast<int>(device.devicePixelRatio());
    QImage small = device.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaledToWidth(kWidth * density, Qt::SmoothTransformation);
    small.setDevicePixelRatio(density);
    p.drawImage(QPoint(kManualWidth - kMargin - kWidth, 70), small);
}

// A strip of path on the third page: ducklings on their way, the keeper holding his gate open.
void drawPathScene(QPainter& p) {
    const double top = 200;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 140, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(kMargin, top + 18), QPointF(kManualWidth - kMargin, top + 18));
    p.setPen(Qt::NoPen);
    p.setBrush(kText);
    for (double x : {60.0, 116.0, 300.0}) {
        drawDuckling(p, x, top, 1);
    }
    drawKeeper(p, 200, top + 17, 1, true);
    p.drawPolygon(QPolygonF({{360, top + 3}, {372, top + 9}, {360, top + 15}}));
    p.restore();
}

// A strip of LCD glass at the foot of a page, with what the drawing puts on it in ink.
void drawLcdStrip(QPainter& p, const std::function<void(QPainter&)>& draw) {
    const QRectF strip(kMargin + 60, 192, kManualWidth - 2 * kMargin - 120, 54);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(35, 46, 61), 3));
    p.setBrush(kGlassTop);
    p.drawRoundedRect(strip, 5, 5);
    p.translate(strip.topLeft());
    p.setPen(kInk);
    p.setBrush(kInk);
    draw(p);
    p.restore();
}

void drawDigits(QPainter& p, double left, double top, const int (&digits)[4]) {
    const int density = static_cast<int>(p.device()->devicePixelRatio());
    for (int position = 0; position < 4; ++position) {
        if (digits[position] >= 0) {
            p.drawImage(QPointF(left + position * 24 + (position >= 2 ? 8 : 0), top),
                        digitGlyph(digits[position], density));
        }
    }
}

// The ready display: the game's indicator and its best score, the keeper waiting at his first gate.
void drawReadyDisplay(QPainter& p) {
    p.setFont(pageFont(9, true));
    p.drawText(QRectF(10, 6, 50, 12), Qt::AlignLeft | Qt::AlignVCenter, "GAME A");
    drawDigits(p, 70, 10, {-1, 1, 2, 5});
    p.setPen(Qt::NoPen);
    drawKeeper(p, 230, 51, 1, true);
    drawDuckling(p, 190, 34, 1);
}

// A miss: the tumbled duckling and the marks counting the misses.
void drawMissDisplay(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(60, 13);
    p.scale(1.6, 1.6);
    drawTumbledDuckling(p, 0, 0, 1);
    p.restore();
    p.setPen(kPrint);
    p.setFont(pageFont(9, true));
    p.drawText(QRectF(120, 20, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, "MISS");
    p.setPen(Qt::NoPen);
    for (int mark = 0; mark < 3; ++mark) {
        drawDucklingHead(p, QPointF(160 + 18 * mark, 20), 14);
    }
}

// TIME 1 showing ten past nine in the evening with its colon lit.
void drawClockDisplay(QPainter& p) {
    p.setFont(pageFont(9, true));
    p.drawText(QRectF(10, 6, 50, 12), Qt::AlignLeft | Qt::AlignVCenter, "TIME 1");
    p.drawText(QRectF(10, 34, 50, 12), Qt::AlignLeft | Qt::AlignVCenter, "PM");
    drawDigits(p, 70, 10, {-1, 9, 1, 0});
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(70 + 48 + 3, 20), 2.2, 2.2);
    p.drawEllipse(QPointF(70 + 48 + 3, 35), 2.2, 2.2);
}

QImage drawPage(int number, const ManualPageText& text, const QImage& device, int density) {
    QImage page = densityCanvas(QSize(kManualWidth, kManualHeight), density, QImage::Format_RGB32);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawFrame(p, number, text.heading);
    int width = kManualWidth - 2 * kMargin;
    if (number == 1) {
        drawDevice(p, device);
        width -= 200;
    }
    drawBody(p, text.body, width);
    if (number == 2) {
        drawLcdStrip(p, drawReadyDisplay);
    } else if (number == 3) {
        drawPathScene(p);
    } else if (number == 4) {
        drawLcdStrip(p, drawMissDisplay);
    } else if (number == 6) {
        drawLcdStrip(p, drawClockDisplay);
    }
    return page;
}

} // namespace

std::vector<QImage> manualPages(const QImage& device, int density) {
    std::vector<QImage> pages;
    for (std::size_t n = 0; n < manualText().size(); ++n) {
        pages.push_back(drawPage(static_cast<int>(n + 1), manualText()[n], device, density));
    }
    return pages;
}

} // namespace brelko::skin
