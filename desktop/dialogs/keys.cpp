#include "desktop/dialogs/keys.h"

#include "desktop/dialogs/accessible_role.h"
#include "desktop/dialogs/click_label.h"
#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/focus_ring.h"
#include "desktop/dialogs/key_capture.h"
#include "desktop/dialogs/key_preview.h"
#include "desktop/dialogs/main_window_focus.h"
#include "desktop/drawing/qt_values.h"
#include "desktop/qt/translated_text.h"
#include "desktop/shell/main_window_link.h"
#include "game/handheld.h"
#include "game/key_bindings.h"
#include "host/key_tables.h"
#include "platform/virtual_key_codes.h"
#include "settings/stored_settings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace brelko {

namespace {

// The entries of a list; position p stands for key name index p.
QStringList keyEntries() {
    QStringList entries;
    for (const std::string& entry : keyListEntries()) {
        entries << translatedText(entry);
    }
    return entries;
}

// The name of a row waiting for its key, and the line under the left column that says what to do.
const QColor kWaitingColour{255, 214, 64};
QString pressHint() {
    return QCoreApplication::translate("KeySettingsDialog", "Click a name, then press its key");
}

template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const QRect& geometry, const QString& text, const QFont& font,
                 Qt::Alignment alignment) {
    auto* label = new Label(parent);
    placeLabel(*label, geometry, text, font, Qt::white, alignment);
    return label;
}

// The text in the system's light bevel colour, on a face dark enough to carry it; dimmed when disabled,
// so a blocked button shows at a glance.
QPushButton* makeButton(QWidget* parent, const QRect& geometry, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setFont(dialogFont(11, FontBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    QPalette colours = button->palette();
    colours.setColor(QPalette::Active, QPalette::ButtonText, colours.color(QPalette::Light));
    colours.setColor(QPalette::Inactive, QPalette::ButtonText, colours.color(QPalette::Light));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(112, 128, 152));
    colours.setColor(QPalette::Active, QPalette::Button, kDarkBlue.lighter(160));
    colours.setColor(QPalette::Inactive, QPalette::Button, kDarkBlue.lighter(160));
    colours.setColor(QPalette::Disabled, QPalette::Button, kDarkBlue.lighter(125));
    button->setPalette(colours);
    return button;
}

// A key's name as the keyboard shows it, for the word that refuses it.
QString keyText(const QKeyEvent& event) {
    const QString name = QKeySequence(event.key()).toString(QKeySequence::NativeText);
    return name.isEmpty() ? QCoreApplication::translate("KeySettingsDialog", "that key") : name;
}

} // namespace

KeySettingsDialog::KeySettingsDialog(Handheld& handheld, MainWindowLink& main)
    : BuiltOnShowDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), handheld_(handheld),
      main_(main) {
    setWindowTitle(tr("Key settings"));
    setFixedSize(448, 195);
}

void KeySettingsDialog::build() {
    buildControls();
    setUp();
}

void KeySettingsDialog::buildControls() {
    setBackgroundColour(*this, kDarkBlue);
    setFont(dialogFont(11));

    const QFont heading = dialogFont(11, FontBold | FontUnderline);
    mainOperationsHeading =
        makeLabel(this, QRect(8, 8, 104, 13), tr("Main operations"), heading, Qt::AlignLeft);
    gameControlsHeading =
        makeLabel(this, QRect(336, 8, 104, 13), tr("Game controls"), heading, Qt::AlignRight);

    for (std::size_t i = 0; i < kKeyDialogRows.size(); ++i) {
        const KeyDialogRow& row = kKeyDialogRows[i];
        auto* label = makeLabel<ClickLabel>(this, toQRect(row.label), translatedText(row.caption),
                                            dialogFont(11, FontBold),
                                            row.alignedRight ? Qt::AlignRight : Qt::AlignLeft);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(tr("click, then press the key for this button"));
        label->clicked = [this, i] { armCapture(i); };
        labels[i] = label;
        lists[i] = new QComboBox(this);
        lists[i]->setGeometry(toQRect(row.list));
        lists[i]->setEditable(false);
        lists[i]->setFont(dialogFont(11));
        lists[i]->setAccessibleName(tr("%1 key").arg(translatedText(row.caption)));
        keepAccessibleName(*lists[i]);
        setListColours(*lists[i]);
    }

    keyPrompt = makeLabel(this, QRect(8, 129, 200, 14), pressHint(), dialogFont(11), Qt::AlignLeft);

    acceptButton = makeButton(this, QRect(183, 162, 82, 25), tr("- ACCEPT -"));
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptClicked(); });
    defaultsButton = makeButton(this, QRect(8, 162, 82, 25), tr("Defaults"));
    connect(defaultsButton, &QPushButton::clicked, this, [this] { defaultsClicked(); });

    for (std::size_t i = 1; i < lists.size(); ++i) {
        setTabOrder(lists[i - 1], lists[i]);
    }
    setTabOrder(lists.back(), acceptButton);
    setTabOrder(acceptButton, defaultsButton);
    new FocusRing(*this);
    new KeyPreview(*this, [this](int key) { return keyPressed(key); });
    capture_ =
        new KeyCapture(*this, [this](int key, const QKeyEvent& event) { keyPressedForCapture(key, event); });
}

void KeySettingsDialog::setUp() {
    lists[0]->addItems(keyEntries());
    for (std::size_t i = 1; i < lists.size(); ++i) {
        for (int entry = 0; entry < lists[0]->count(); ++entry) {
            lists[i]->addItem(lists[0]->itemText(entry));
        }
    }
    const KeyBindingTable& bindings = handheld_.keyBindings();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const int position = bindings[i].nameIndex;
        lists[i]->setCurrentIndex(position >= 0 && position < lists[i]->count() ? position : -1);
    }
    for (QComboBox* list : lists) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { choiceChanged(); });
    }
    choiceChanged();
}

void KeySettingsDialog::activated() {
    lists[0]->setFocus(Qt::ActiveWindowFocusReason);
}

void KeySettingsDialog::choiceChanged() {
    acceptButton->setEnabled(!markSharedKeys());
}

bool KeySettingsDialog::markSharedKeys() {
    std::array<bool, 7> shared{};
    bool conflict = false;
    for (std::size_t j = 0; j < lists.size(); ++j) {
        for (std::size_t k = 0; k < lists.size(); ++k) {
            if (j != k && lists[j]->currentText() == lists[k]->currentText()) {
                shared[j] = true;
                shared[k] = true;
                conflict = true;
            }
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool waiting = capture_->armed() && i == captureRow_;
        setTextColour(*labels[i], waiting ? kWaitingColour : shared[i] ? QColor(Qt::red) : QColor(Qt::white));
    }
    return conflict;
}

void KeySettingsDialog::defaultsClicked() {
    endCapture();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i]->setCurrentIndex(nameIndexOfStored(setting::KeyBinding[i].fallback));
    }
}

void KeySettingsDialog::armCapture(std::size_t i) {
    captureRow_ = i;
    capture_->arm();
    keyPrompt->setText(tr("Press the key for %1").arg(translatedText(kKeyDialogRows[i].caption)));
    markSharedKeys();
}

void KeySettingsDialog::keyPressedForCapture(int virtualKey, const QKeyEvent& event) {
    const std::int32_t index = nameIndexOfKey(virtualKey);
    if (index < 0) {
        keyPrompt->setText(tr("Not choosable: %1").arg(keyText(event)));
        return;
    }
    QComboBox& list = *lists[captureRow_];
    endCapture();
    list.setCurrentIndex(index);
    list.setFocus(Qt::OtherFocusReason);
}

// Back to waiting for a click on a name; the colours of the names follow.
void KeySettingsDialog::endCapture() {
    capture_->disarm();
    keyPrompt->setText(pressHint());
    choiceChanged();
}

void KeySettingsDialog::acceptClicked() {
    endCapture();
    std::array<std::int32_t, 7> chosen{};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        chosen[i] = lists[i]->currentIndex();
    }
    handheld_.applyKeyBindings(chosen);
    leave();
}

bool KeySettingsDialog::keyPressed(int key) {
    switch (key) {
    case vk::Enter:
        if (acceptButton->isEnabled()) {
            acceptClicked();
        }
        return true;
    case vk::Escape:
        leave();
        return true;
    default:
        return false;
    }
}

// Gives the main window its input back and hides the dialog.
void KeySettingsDialog::leave() {
    endCapture();
    main_.enableInput();
    hide();
}

bool KeySettingsDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activated();
    }
    return QDialog::event(event);
}

void KeySettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activated();
}

// There is no close box; a close from the window manager, or the application's ending, leaves like Esc,
// so the main window never stays disabled.
void KeySettingsDialog::closeEvent(QCloseEvent* event) {
    main_.enableInput();
    QDialog::closeEvent(event);
}

void KeySettingsDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    returnKeyboardToMainWindow(main_, *event);
}

} // namespace brelko
