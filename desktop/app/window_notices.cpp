#include "desktop/app/window_notices.h"

#include "desktop/app/notice.h"
#include "desktop/app/program.h"
#include "display/zoom.h"
#include "sound/volume.h"

#include <QAbstractEventDispatcher>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace brelko {

namespace {

// Skin pixels between the LCD and the notices, and between two notices.
constexpr int kGapBelowLcd = 12;
constexpr int kGapBetween = 4;

} // namespace

WindowNotices::WindowNotices(Program& program, QWidget& window)
    : program_(program), window_(window), board_(program.settings, program.timers),
      pausedText_(tr("Paused - press any button to go on").toStdString()) {
    program_.highScoreUndo.onChange = [this] { refresh(); };
    // While the game left at the last exit is offered, the notice says how to take it back.
    program_.leftGame.onChange = [this] { followLeftGame(); };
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
    program_.leftGame.onChange = nullptr;
}

Notice& WindowNotices::made(Notice*& notice, bool clickable) const {
    if (notice == nullptr) {
        notice = new Notice(&window_, clickable);
        if (clickable) {
            notice->setText(tr("High scores reset - <u>Undo</u>"));
            connect(notice, &Notice::clicked, this, [this] { program_.highScoreUndo.undo(); });
        }
    }
    return *notice;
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

void WindowNotices::followLeftGame() {
    if (program_.leftGame.offered()) {
        board_.hold(tr("Press Pause to resume the game you left").toStdString());
    } else {
        board_.letGo();
    }
}

void WindowNotices::place(const QRect& lcd, double scale) {
    lcd_ = lcd;
    scale_ = scale;
    refresh();
}

// The undo notice and the short notice one above the other, centred across the LCD: below it where the
// window has the room, else above it, and only where it has room on neither side at the window's bottom.
void WindowNotices::refresh() {
    const QString text = QString::fromStdString(board_.text());
    std::vector<Notice*> shown;
    for (const auto& [slot, showing] :
         {std::pair{&undo_, program_.highScoreUndo.offered()}, std::pair{&notice_, !text.isEmpty()}}) {
        if (*slot == nullptr && !showing) {
            continue;
        }
        Notice& notice = made(*slot, slot == &undo_);
        if (slot == &notice_) {
            notice.setText(text);
        }
        notice.setVisible(showing);
        if (showing) {
            notice.fitTo(scale_);
            shown.push_back(&notice);
        }
    }
    if (shown.empty()) {
        return;
    }
    const auto pixels = [this](int skinPixels) {
        return std::max(2, static_cast<int>(std::lround(skinPixels * scale_)));
    };
    const int between = pixels(kGapBetween);
    int height = between * static_cast<int>(shown.size() - 1);
    for (const Notice* notice : shown) {
        height += notice->height();
    }
    const QSize window = window_.size();
    const int below = lcd_.bottom() + 1 + pixels(kGapBelowLcd);
    const int above = lcd_.top() - pixels(kGapBelowLcd) - height;
    int top = below + height <= window.height() ? below
              : above >= 0                      ? above
                                                : std::max(0, window.height() - height);
    for (Notice* notice : shown) {
        const int left = std::clamp(lcd_.center().x() - notice->width() / 2, 0,
                                    std::max(0, window.width() - notice->width()));
        notice->move(left, top);
        notice->raise();
        top += notice->height() + between;
    }
}

} // namespace brelko
