#include "desktop/app/lcd_accessible.h"

#include "desktop/app/accessible_leaf.h"
#include "desktop/qt/translated_text.h"
#include "host/lcd_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace brelko {

namespace {

LcdWords translatedWords() {
    LcdWords words;
    for (std::string* word : words.all()) {
        *word = translatedText(*word).toStdString();
    }
    return words;
}

} // namespace

namespace {

// The LCD as a read-only text inside the handheld's window.
class LcdTextInterface : public AccessibleLeaf, public QAccessibleTextInterface {
public:
    explicit LcdTextInterface(LcdAccessible& lcd) : lcd_(&lcd) {}

    bool isValid() const override { return !lcd_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? lcd_->window().windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(&lcd_->window()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
        case QAccessible::Value:
            return lcd_->text();
        case QAccessible::Description:
            return LcdAccessible::tr("The handheld's LCD");
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QWidget& window = lcd_->window();
        return QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !lcd_->window().isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The text, read-only, with no selection and no cursor.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = text(QAccessible::Name);
        return all.mid(start, (end < 0 ? all.size() : end) - start);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Name).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QPointer<LcdAccessible> lcd_;
};

// The handheld's window: a frame named by its title whose first child is the LCD, then its widgets.
class HandheldWindowInterface : public QAccessibleWidget {
public:
    HandheldWindowInterface(QWidget* window, LcdAccessible& lcd)
        : QAccessibleWidget(window, QAccessible::Window), lcd_(&lcd) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return lcd_.isNull() ? nullptr : lcdInterface();
        }
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!lcd_.isNull() && child == lcdInterface()) {
            return 0;
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? index : index + 1;
    }

private:
    QAccessibleInterface* lcdInterface() const { return lcd_->lcdInterface(); }

    QPointer<LcdAccessible> lcd_;
};

QAccessibleInterface* handheldWindowFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* lcd = object->findChild<LcdAccessible*>(QString(), Qt::FindDirectChildrenOnly);
    return lcd != nullptr ? new HandheldWindowInterface(static_cast<QWidget*>(object), *lcd) : nullptr;
}

} // namespace

LcdAccessible::LcdAccessible(QWidget& window, const HandheldState& state)
    : QObject(&window), window_(window), state_(state) {
    static const bool installed = [] {
        QAccessible::installFactory(handheldWindowFactory);
        return true;
    }();
    (void)installed;
}

LcdAccessible::~LcdAccessible() {
    if (id_ != 0) {
        QAccessible::deleteAccessibleInterface(id_);
    }
}

QAccessibleInterface* LcdAccessible::lcdInterface() {
    if (id_ == 0) {
        id_ = QAccessible::registerAccessibleInterface(new LcdTextInterface(*this));
    }
    return QAccessible::accessibleInterface(id_);
}

QString LcdAccessible::text() const {
    static const LcdWords words = translatedWords();
    return QString::fromStdString(lcdText(state_, words));
}

void LcdAccessible::faceChanged() {
    if (lookPending_ || !QAccessible::isActive()) {
        return;
    }
    lookPending_ = true;
    QTimer::singleShot(0, this, [this] { look(); });
}

// Tells the screen reader the new words, as a new name and as the text replaced whole.
void LcdAccessible::look() {
    lookPending_ = false;
    const QString now = text();
    if (now == told_ || id_ == 0) {
        told_ = now;
        return;
    }
    QAccessibleInterface* lcd = QAccessible::accessibleInterface(id_);
    QAccessibleEvent renamed(lcd, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleTextUpdateEvent replaced(lcd, 0, told_, now);
    QAccessible::updateAccessibility(&replaced);
    told_ = now;
}

} // namespace brelko
