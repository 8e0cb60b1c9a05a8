#pragma once

#include "host/notice_board.h"
#include "settings/settings.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace brelko {

struct Program;
class Notice;

// The notices of the main window, below its LCD: "High scores reset - Undo" while a reset of the high
// scores can be taken back (a click on it takes it back), and under it the short notice of the program's
// board, which confirms the pause, the sound's mute and volume, the size and a screenshot, and tells how to
// resume the game left at the last exit while it is offered.
class WindowNotices : public QObject {
    Q_OBJECT

public:
    WindowNotices(Program& program, QWidget& window);
    ~WindowNotices() override;

    // Shows a notice for 1.5 s; or until it is let go (host/notice_board.h).
    void show(const QString& text);
    void hold(const QString& text);
    void letGo();
    // The handheld's new size, a percentage or Fit.
    void sizeChosen(int zoom);

    // Lays the notices out anew below the LCD's area on the window, at the face's scale.
    void place(const QRect& lcd, double scale);

    const Notice& undoNotice() const { return made(undo_, true); }
    const Notice& notice() const { return made(notice_, false); }

private:
    Notice& made(Notice*& notice, bool clickable) const;
    void refresh();
    void followPause();
    void followLeftGame();

    Program& program_;
    QWidget& window_;
    NoticeBoard board_;
    // Each label is made when it first shows: the idle window never runs the labels' text code, and the
    // undo notice's rich text loads the fonts.
    mutable Notice* undo_ = nullptr;
    mutable Notice* notice_ = nullptr;
    QRect lcd_;
    double scale_ = 1;
    std::string pausedText_;
    Settings::Subscription mutedFollows_;
    Settings::Subscription volumeFollows_;
};

} // namespace brelko
