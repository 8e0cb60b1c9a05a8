#pragma once

#include <QAccessible>

namespace brelko {

// An element a screen reader sees that holds no other and whose texts it only reads.
class AccessibleLeaf : public QAccessibleInterface {
public:
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

} // namespace brelko
