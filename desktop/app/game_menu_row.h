#pragma once

#include <QLabel>

class QAction;

namespace brelko {

// One text row of the open in-window game menu or of a submenu beside it, white on the translucent
// panel, grey when its item is greyed. Its click (press and release inside the row) runs the mirrored
// menu item's command or opens its submenu; the left release then closes the menu.
class GameMenuRow : public QLabel {
    Q_OBJECT

public:
    // A row for a menu item at the menu's scale; a separator's row is blank and takes no mouse.
    GameMenuRow(QWidget* parent, QAction* item, int scale);

    // The row under the keyboard's focus looks as the hovered one does.
    void setFocusLook(bool focused);

signals:
    void clicked();
    void released(Qt::MouseButton button);
    void rightPressed(QPoint globalPos);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showLook();

    bool active_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    bool pressedInside_ = false;
};

// A menu item's caption as a row shows it: its text without the shortcut after the tab and without the
// ampersands that mark a mnemonic ("&&" is one ampersand).
QString rowCaption(const QAction& item);

} // namespace brelko
