#pragma once

#include <QAccessible>

class QComboBox;
class QWidget;

namespace brelko {

// Gives a widget that draws a control of its own the role a screen reader announces it in (a button, a
// link, a menu item), under its accessible name. A widget with an invokable activate() offers it as its
// press action. Set before a screen reader first asks for the widget.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// The widget stands for an item that can be checked, checked or not, as a screen reader reads it.
void setAccessibleChecked(QWidget& widget, bool checked);

// A drop-down list that a screen reader knows by its accessible name, with its current entry as its
// value: Qt on Linux names a list by its current entry, so "Game A key" would be "Q". Set before a
// screen reader first asks for the list.
void keepAccessibleName(QComboBox& list);

} // namespace brelko
