#include "desktop/dialogs/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace brelko {

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The contrast a colour keeps against most of the surround: the tenth of its pixels it stands out least
// against are left aside, so a line of text beside the control does not decide.
double contrastAgainst(const QColor& colour, const QImage& surround, const QRect& skip) {
    const double ratio = surround.devicePixelRatio();
    const QRect skipped(
        QPoint(static_cast<int>(skip.left() * ratio), static_cast<int>(skip.top() * ratio)),
        QSize(static_cast<int>(skip.width() * ratio), static_cast<int>(skip.height() * ratio)));
    std::vector<double> ratios;
    for (int y = 0; y < surround.height(); ++y) {
        for (int x = 0; x < surround.width(); ++x) {
            if (skipped.contains(x, y)) {
                continue;
            }
            ratios.push_back(FocusRing::contrast(colour, surround.pixelColor(x, y)));
        }
    }
    if (ratios.empty()) {
        return 1;
    }
    const auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

} // namespace

FocusRing::FocusRing(QWidget& window) : QWidget(&window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

double FocusRing::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusRing::standingOut(const QImage& surround, const QRect& skip) {
    return contrastAgainst(kLight, surround, skip) >= contrastAgainst(kDark, surround, skip) ? kLight : kDark;
}

void FocusRing::follow(QWidget* focused) {
    if (target_ != nullptr) {
        target_->removeEventFilter(this);
    }
    QWidget* window = parentWidget();
    // While another window has the keyboard, this one's control keeps its ring: it gets the keyboard back.
    if (focused == nullptr || focused->window() != window) {
        focused = window->focusWidget();
    }
    target_ = focused != nullptr && focused != window ? focused : nullptr;
    if (target_ == nullptr) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    place();
}

// Around the control, over the window's other children; the colour is chosen from the window as it looks
// there without the ring.
void FocusRing::place() {
    if (target_ == nullptr || !target_->isVisible()) {
        hide();
        return;
    }
    QWidget* window = parentWidget();
    const int margin = kGap + kWidth;
    const QRect around(target_->mapTo(window, QPoint(0, 0)), target_->size());
    hide();
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    const int inner = kGap + kWidth;
    colour_ = standingOut(window->grab(geometry()).toImage(), rect().adjusted(inner, inner, -inner, -inner));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    const QRect all = rect();
    const QRect inner = all.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    painter.setClipRegion(QRegion(all).subtracted(QRegion(inner)));
    painter.drawRect(all);
}

} // namespace brelko
