#pragma once

#include "game/handheld_state.h"

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace brelko {

// What the handheld's LCD shows, for a screen reader: the window holds one text, the LCD's in words
// (host/lcd_text.h), whose name and text follow the display. Each change of the face asks for a look once
// the event is handled; when the words differ from those told last, the screen reader is told the new ones.
class LcdAccessible : public QObject {
    Q_OBJECT

public:
    LcdAccessible(QWidget& window, const HandheldState& state);
    ~LcdAccessible() override;

    // The face changed: the words may have.
    void faceChanged();
    // The words for what the LCD shows now.
    QString text() const;
    QWidget& window() const { return window_; }
    // The LCD's accessible interface, registered with Qt (which owns it) when first asked for.
    QAccessibleInterface* lcdInterface();

private:
    void look();

    QWidget& window_;
    const HandheldState& state_;
    QString told_;
    bool lookPending_ = false;
    // The LCD's accessible interface's id; 0 until a screen reader asks.
    unsigned id_ = 0;
};

} // namespace brelko
