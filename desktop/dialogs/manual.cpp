#include "desktop/dialogs/manual.h"

#include "desktop/dialogs/click_label.h"
#include "desktop/dialogs/focus_ring.h"
#include "desktop/dialogs/main_window_focus.h"
#include "desktop/dialogs/manual_buttons.h"
#include "desktop/dialogs/screen_centring.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/shell/main_window_link.h"
#include "desktop/shell/virtual_keys.h"
#include "display/picture_density.h"
#include "display/skin_loader.h"
#include "platform/virtual_key_codes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace brelko {

namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 8;

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
constexpr int kButtonMargin = 4;

} // namespace

// A dialog window: only those are recorded on X11 as transient for the window that owns them.
ManualWindow::ManualWindow(const SkinPaths& paths, PictureLoader& pictures, MainWindowLink& main)
    : BuiltOnShowDialog(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), paths_(paths),
      main_(main), pageLoader_(pictures) {
    setWindowTitle(tr("Manual"));
    setFixedSize(415, 270);
}

void ManualWindow::build() {
    drawButtons();
    setPair(previousDown, previousUp, false);
    makeControls();
    placeButtons();
    setUp();
    centreOnShow_ = true;
}

void ManualWindow::drawButtons() {
    const int density = pageDensity();
    closeDown.image = manualButtonPicture(ManualSymbol::Close, true, density);
    closeUp.image = manualButtonPicture(ManualSymbol::Close, false, density);
    previousDown.image = manualButtonPicture(ManualSymbol::Previous, true, density);
    previousUp.image = manualButtonPicture(ManualSymbol::Previous, false, density);
    nextDown.image = manualButtonPicture(ManualSymbol::Next, true, density);
    nextUp.image = manualButtonPicture(ManualSymbol::Next, false, density);
}

void ManualWindow::makeControls() {
    const auto control = [this](const QString& name, std::function<void()> clicked) {
        auto* label = new ClickLabel(this);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->makeControl(QAccessible::Button, name);
        label->clicked = std::move(clicked);
        return label;
    };
    previousControl = control(tr("Previous page"), [this] {
        leftPressed();
        leftReleased();
    });
    nextControl = control(tr("Next page"), [this] {
        rightPressed();
        rightReleased();
    });
    closeControl = control(tr("Close"), [this] {
        escapePressed();
        escapeReleased();
    });
    setTabOrder(previousControl, nextControl);
    setTabOrder(nextControl, closeControl);
    new FocusRing(*this);
}

void ManualWindow::showControls() {
    if (closeControl != nullptr) {
        previousControl->setVisible(previousDown.visible);
        nextControl->setVisible(nextDown.visible);
    }
    setAccessibleDescription(tr("Page %1 of %2").arg(currentPage).arg(kLastPage));
}

void ManualWindow::setUp() {
    loadedDensity_ = pageDensity();
    loadManualPages(paths_, *this, pageLoader_);
}

int ManualWindow::pageDensity() const {
    return pictureDensity(devicePixelRatioF());
}

void ManualWindow::screenChanged() {
    if (pageDensity() != loadedDensity_) {
        drawButtons();
        setUp();
        showPage();
    }
}

void ManualWindow::shown() {
    showPage();
}

void ManualWindow::setPair(ButtonPicture& down, ButtonPicture& up, bool visible) {
    down.visible = visible;
    up.visible = visible;
}

void ManualWindow::showPage() {
    const PictureRef picture = decodedPicture(pictureOfPage(currentPage));
    const auto* page = dynamic_cast<const QtPicture*>(picture.get());
    pageTop_ = page != nullptr ? page->image() : QImage();
    // A page of a density is drawn pixel for pixel at a scale factor of that density.
    pageTop_.setDevicePixelRatio(page != nullptr ? page->density() : 1);
    if (currentPage == kFirstPage) {
        setPair(previousDown, previousUp, false);
    } else if (currentPage == kLastPage) {
        setPair(nextDown, nextUp, false);
    } else {
        setPair(previousDown, previousUp, true);
        setPair(nextDown, nextUp, true);
    }
    showControls();
    update();
}

void ManualWindow::leftPressed() {
    previousUp.visible = false;
    update();
}

void ManualWindow::leftReleased() {
    currentPage -= 1;
    showPage();
}

void ManualWindow::rightPressed() {
    nextUp.visible = false;
    update();
}

void ManualWindow::rightReleased() {
    currentPage += 1;
    showPage();
}

void ManualWindow::escapePressed() {
    closeUp.visible = false;
    update();
}

void ManualWindow::escapeReleased() {
    closeUp.visible = true;
    hide();
}

void ManualWindow::keyPressed(int key) {
    if (key == vk::Escape) {
        escapePressed();
    } else if (key == vk::Left && currentPage > kFirstPage) {
        leftPressed();
    } else if (key == vk::Right && currentPage < kLastPage) {
        rightPressed();
    }
}

void ManualWindow::keyReleased(int key) {
    if (key == vk::Escape) {
        escapeReleased();
    } else if (key == vk::Left && currentPage > kFirstPage) {
        leftReleased();
    } else if (key == vk::Right && currentPage < kLastPage) {
        rightReleased();
    }
}

int ManualWindow::clientWidth() const {
    return width();
}

int ManualWindow::clientHeight() const {
    return height();
}

void ManualWindow::setClientWidth(int width) {
    setFixedSize(width, height());
    placeButtons();
}

void ManualWindow::setClientHeight(int height) {
    setFixedSize(width(), height);
    placeButtons();
}

void ManualWindow::placePageDisplay(int left, int top, int width, int height) {
    pageDisplay_ = QRect(left, top, width, height);
    update();
}

// Pages are numbered 1..8 as in the skin; the table counts from 0.
PictureRef& ManualWindow::pictureOfPage(int page) {
    return pagePictures_[static_cast<std::size_t>(page - kFirstPage)];
}

void ManualWindow::setPage(int n, PictureRef picture, int, int) {
    if (n >= kFirstPage && n <= kLastPage) {
        pictureOfPage(n) = std::move(picture);
    }
}

// The buttons keep 4 pixels to the edges they sit at, whatever the window's size.
void ManualWindow::placeButtons() {
    const QSize size(kButtonWidth, kButtonHeight);
    const QPoint closeAt(width() - kButtonMargin - kButtonWidth, kButtonMargin);
    const QPoint leftAt(kButtonMargin, height() - kButtonMargin - kButtonHeight);
    const QPoint rightAt(width() - kButtonMargin - kButtonWidth, height() - kButtonMargin - kButtonHeight);
    closeDown.geometry = closeUp.geometry = QRect(closeAt, size);
    previousDown.geometry = previousUp.geometry = QRect(leftAt, size);
    nextDown.geometry = nextUp.geometry = QRect(rightAt, size);
    if (closeControl != nullptr) {
        closeControl->setGeometry(closeUp.geometry);
        previousControl->setGeometry(previousUp.geometry);
        nextControl->setGeometry(nextUp.geometry);
    }
}

void ManualWindow::showEvent(QShowEvent* event) {
    if (!followsScreen_ && windowHandle() != nullptr) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { screenChanged(); });
    }
    if (centreOnShow_) {
        centreOnShow_ = false;
        centreOnScreen(*this, main_.handheldScreen());
    }
    QDialog::showEvent(event);
    shown();
}

void ManualWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At a scale factor other than 1 the pages, in the skin's pixels, are scaled smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    painter.setClipRect(pageDisplay_);
    painter.drawImage(pageDisplay_.topLeft(), pageTop_);
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pageDisplay_.adjusted(0, 0, -1, -1));
    // Bottom to top: each pressed look under its released look.
    for (const ButtonPicture* picture :
         {&closeDown, &closeUp, &previousDown, &previousUp, &nextDown, &nextUp}) {
        if (picture->visible) {
            painter.drawImage(picture->geometry.topLeft(), picture->image);
        }
    }
}

void ManualWindow::keyPressEvent(QKeyEvent* event) {
    keyPressed(virtualKeyFor(event->key(), event->modifiers()));
}

// X11 reports a held key as release and press pairs flagged as repeats; only the real release counts.
void ManualWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        keyReleased(virtualKeyFor(event->key(), event->modifiers()));
    }
}

void ManualWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const auto on = [&at](const ButtonPicture& picture) {
        return picture.visible && picture.geometry.contains(at);
    };
    if (on(closeUp)) {
        pressed_ = Pressed::Close;
        escapePressed();
    } else if (on(previousUp)) {
        pressed_ = Pressed::Left;
        leftPressed();
    } else if (on(nextUp)) {
        pressed_ = Pressed::Right;
        rightPressed();
    } else if (on(closeDown) || on(previousDown) || on(nextDown)) {
        // A pressed look has no handler of its own.
        pressed_ = Pressed::None;
    } else {
        pressed_ = Pressed::Page;
        dragOrigin_ = at;
    }
}

void ManualWindow::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ != Pressed::Page || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    move(pos() + at - dragOrigin_);
}

// The release goes to the button that took the press, wherever the pointer is now.
void ManualWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Pressed released = pressed_;
    pressed_ = Pressed::None;
    switch (released) {
    case Pressed::Close:
        escapeReleased();
        break;
    case Pressed::Left:
        leftReleased();
        break;
    case Pressed::Right:
        rightReleased();
        break;
    case Pressed::None:
    case Pressed::Page:
        break;
    }
}

void ManualWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    returnKeyboardToMainWindow(main_, *event);
}

} // namespace brelko
