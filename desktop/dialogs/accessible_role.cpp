#include "desktop/dialogs/accessible_role.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>
#include <QWidget>

namespace brelko {

namespace {

constexpr char kRoleProperty[] = "brelkoAccessibleRole";
constexpr char kNamedList[] = "brelkoNamedList";
constexpr char kChecked[] = "brelkoChecked";

// The role is read from the widget each time, so it may change after a screen reader first asked.
class RoledWidget : public QAccessibleWidget {
public:
    explicit RoledWidget(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        return static_cast<QAccessible::Role>(widget()->property(kRoleProperty).toInt());
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant checked = widget()->property(kChecked);
        state.checkable = checked.isValid();
        state.checked = checked.toBool();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (activates() && widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && activates() && widget()->isEnabled()) {
            QMetaObject::invokeMethod(widget(), "activate");
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool activates() const { return widget()->metaObject()->indexOfMethod("activate()") >= 0; }
};

// A drop-down list under its own name; its one child is its list of entries, as in Qt's own.
class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return list()->accessibleName();
        }
        return kind == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// The interface Qt made for a widget before it was marked is let go (setting a text can make one), so the
// next one is made by the factory below.
void forgetMadeInterface(QWidget& widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<RoledWidget*>(made) == nullptr &&
        dynamic_cast<NamedList*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

QAccessibleInterface* roledWidgetFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (auto* list = qobject_cast<QComboBox*>(object);
        list != nullptr && list->property(kNamedList).isValid()) {
        return new NamedList(list);
    }
    return object->property(kRoleProperty).isValid() ? new RoledWidget(static_cast<QWidget*>(object))
                                                     : nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(roledWidgetFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    installFactory();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
    forgetMadeInterface(widget);
}

void setAccessibleChecked(QWidget& widget, bool checked) {
    widget.setProperty(kChecked, checked);
}

void keepAccessibleName(QComboBox& list) {
    installFactory();
    list.setProperty(kNamedList, true);
    forgetMadeInterface(list);
}

} // namespace brelko
