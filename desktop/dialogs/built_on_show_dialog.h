#pragma once

#include <QDialog>

namespace brelko {

// A dialog whose controls are made the first time it is shown, not at start-up, where it only exists
// as a window without content.
class BuiltOnShowDialog : public QDialog {
    Q_OBJECT

public:
    explicit BuiltOnShowDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags) {}

    void setVisible(bool visible) override;

protected:
    // Makes the controls and fills them; called once, before the first showing.
    virtual void build() = 0;

private:
    bool built_ = false;
};

} // namespace brelko
