#include "desktop/app/menu_item_accessible.h"

#include "desktop/app/accessible_leaf.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace brelko {

namespace {

constexpr char kCaptioned[] = "brelkoNamedByCaption";

class CaptionedItem : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    CaptionedItem(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

    bool isValid() const override { return !menu_.isNull() && !item_.isNull(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return isValid() ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        const QString text = item_->text();
        const auto tab = text.indexOf(QLatin1Char('\t'));
        switch (kind) {
        case QAccessible::Name:
            return item_->data().toString();
        case QAccessible::Accelerator:
            return tab < 0 ? QString() : text.mid(tab + 1);
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect place = menu_->actionGeometry(item_);
        return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.disabled = !item_->isEnabled();
        state.invisible = !menu_->isVisible() || !item_->isVisible();
        state.focused = menu_->activeAction() == item_;
        state.checkable = item_->isCheckable();
        state.checked = item_->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return isValid() && item_->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && item_->isEnabled()) {
            item_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

QAccessibleInterface* captionedItemFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    auto* menu = item != nullptr && item->property(kCaptioned).isValid()
                     ? qobject_cast<QMenu*>(item->parent())
                     : nullptr;
    return menu != nullptr ? new CaptionedItem(menu, item) : nullptr;
}

} // namespace

void nameByCaption(QAction& item) {
    static const bool installed = [] {
        QAccessible::installFactory(captionedItemFactory);
        return true;
    }();
    (void)installed;
    item.setProperty(kCaptioned, true);
}

} // namespace brelko
