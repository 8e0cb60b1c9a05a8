#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

namespace brelko {

// A label or picture that acts on a left click: the press and the release both on it. Made a control, it
// is also reached by Tab and acts on Space or Enter, and a screen reader announces it as a button or link.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent);

    // A control of that role (QAccessible::Button or Link) under that name.
    void makeControl(QAccessible::Role role, const QString& name);
    bool isControl() const { return focusPolicy() != Qt::NoFocus; }

    // What a click does, when the label is enabled.
    Q_INVOKABLE void activate();

    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace brelko
