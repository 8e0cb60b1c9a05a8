#include "desktop/app/window_notices.h"

#include "desktop/app/notice.h"
#include "desktop/app/program.h"
#include "display/zoom.h"
#include "sound/volume.h"

#include <QAbstractEventDispatcher>
#include <QWidget>

namespace brelko {

namespace {

// Skin pixels between the LCD and the first notice, and between two notices.
constexpr int kGapBelowLcd = 12;
constexpr int kGapBetween = 4;

} // namespace

WindowNotices::WindowNotices(Program& program, QWidget& window)
    : program_(program), board_(program.settings, program.timers), undo_(new Notice(&window, true)),
      notice_(new Notice(&window, false)),
      pausedText_(tr("Paused - press any button to go on").toStdString()) {
    undo_->setText(tr("High scores reset - <u>Undo</u>"));
    connect(undo_, &Notice::clicked, this, [this] { program_.highScoreUndo.undo(); });
    program_.highScoreUndo.onChange = [this] { refresh(); };
    board_.onChange = [this] { refresh(); };
    Settings& settings = program_.settings;
    mutedFollows_ = settings.onChange<bool>(
        setting::Muted, [this](bool muted) { show(muted ? tr("Sound muted") : tr("Sound on")); });
    volumeFollows_ = settings.onChange<std::int32_t>(setting::Volume, [this](std::int32_t volume) {
        show(tr("Volume %1 %").arg(volumeFromStored(volume)));
    });
    // A pause begins and ends in many places (a key, a click, a menu, the keyboard going elsewhere); it is
    // looked at each time the events of the moment have been handled.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &WindowNotices::followPause);
}

// The program outlives the window's notices.
WindowNotices::~WindowNotices() {
    program_.highScoreUndo.onChange = nullptr;
}

void WindowNotices::show(const QString& text) {
    board_.show(text.toStdString());
}

void WindowNotices::hold(const QString& text) {
    board_.hold(text.toStdString());
}

void WindowNotices::letGo() {
    board_.letGo();
}

void WindowNotices::sizeChosen(int zoom) {
    show(zoom == kZoomFit ? tr("Size Fit") : tr("Size %1 %").arg(zoom));
}

void WindowNotices::followPause() {
    board_.followPause(program_.handheld.paused(), pausedText_);
}

void WindowNotices::place(const QRect& lcd, double scale) {
    lcd_ = lcd;
    scale_ = scale;
    refresh();
}

// The undo notice right under the LCD, the short notice under it, or under the LCD when alone.
void WindowNotices::refresh() {
    QRect above = lcd_;
    if (program_.highScoreUndo.offered()) {
        undo_->placeUnder(above, scale_, kGapBelowLcd);
        undo_->show();
        undo_->raise();
        above = undo_->geometry();
    } else {
        undo_->hide();
    }
    const QString text = QString::fromStdString(board_.text());
    if (text.isEmpty()) {
        notice_->hide();
        return;
    }
    notice_->setText(text);
    notice_->placeUnder(above, scale_, above == lcd_ ? kGapBelowLcd : kGapBetween);
    notice_->show();
    notice_->raise();
}

} // namespace brelko
