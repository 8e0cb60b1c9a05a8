#include "desktop/dialogs/about.h"

#include "desktop/dialogs/about_picture.h"
#include "desktop/dialogs/click_label.h"
#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/focus_ring.h"
#include "desktop/dialogs/links.h"
#include "desktop/dialogs/main_window_focus.h"
#include "desktop/dialogs/screen_centring.h"
#include "desktop/shell/main_window_link.h"
#include "desktop/shell/scaled_pixmap.h"
#include "desktop/shell/virtual_keys.h"
#include "platform/desktop.h"
#include "platform/virtual_key_codes.h"

#include <QKeyEvent>
#include <QLabel>

namespace brelko {

namespace {

constexpr int kWebsiteRow = 5;
constexpr int kEmailRow = 6;

struct CardRow {
    const char* caption;
    const char* value;
    int valueWidth;
    unsigned valueStyle;
};

const QColor kLinkYellow(255, 255, 0);

const std::array<CardRow, 7> kCard{{
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Name:"),
     QT_TRANSLATE_NOOP("brelko::AboutDialog", "The Brelko team"), 147, FontBold},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Birthplace:"),
     QT_TRANSLATE_NOOP("brelko::AboutDialog", "The internet"), 101, FontBold},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Birth date:"),
     QT_TRANSLATE_NOOP("brelko::AboutDialog", "December 2026"), 101, FontBold},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Occupation:"),
     QT_TRANSLATE_NOOP("brelko::AboutDialog", "Simulator makers"), 133, FontBold},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Hobby:"),
     QT_TRANSLATE_NOOP("brelko::AboutDialog", "LCD handhelds"), 93, FontBold | FontItalic},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Website:"), kWebsiteText, 168, FontBold | FontUnderline},
    {QT_TRANSLATE_NOOP("brelko::AboutDialog", "Email:"), kEmailText, 168, FontBold | FontUnderline},
}};

} // namespace

AboutDialog::AboutDialog(Desktop& desktop, MainWindowLink& main)
    : BuiltOnShowDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      desktop_(desktop), main_(main) {
    setWindowTitle(tr("About the author..."));
    setFixedSize(397, 176);
}

void AboutDialog::build() {
    buildControls();
    setUp();
}

void AboutDialog::buildControls() {
    setBackgroundColour(*this, kDarkBlue);

    pictureLabel = new QLabel(this);
    pictureLabel->setGeometry(8, 8, 116, 160);

    for (std::size_t i = 0; i < kCard.size(); ++i) {
        const CardRow& row = kCard[i];
        const int top = 8 + 24 * static_cast<int>(i);
        const bool link = i == kWebsiteRow || i == kEmailRow;

        captions[i] = new QLabel(this);
        placeLabel(*captions[i], QRect(132, top, 80, 14), tr(row.caption), dialogFont(11), Qt::white);

        QLabel* value = nullptr;
        if (link) {
            auto* clickable = new ClickLabel(this);
            clickable->setCursor(Qt::PointingHandCursor);
            (i == kWebsiteRow ? websiteLink : emailLink) = clickable;
            value = clickable;
        } else {
            value = new QLabel(this);
        }
        placeLabel(*value, QRect(212, top, row.valueWidth, link ? 15 : 14),
                   link ? QString::fromLatin1(row.value) : tr(row.value),
                   dialogFont(link ? 12 : 11, row.valueStyle), link ? kLinkYellow : QColor(Qt::white));
        values[i] = value;
    }
    websiteLink->clicked = [this] { websiteClicked(); };
    emailLink->clicked = [this] { emailClicked(); };
    websiteLink->makeControl(QAccessible::Link, websiteLink->text());
    emailLink->makeControl(QAccessible::Link, emailLink->text());
    setTabOrder(websiteLink, emailLink);
    new FocusRing(*this);
}

void AboutDialog::setUp() {
    centreOnShow_ = true;
}

void AboutDialog::keyPressed(int key) {
    if (key == vk::Escape) {
        hide();
    }
}

void AboutDialog::websiteClicked() {
    desktop_.open(kWebsiteAddress);
    hide();
}

void AboutDialog::emailClicked() {
    desktop_.open(kEmailAddress);
    hide();
}

void AboutDialog::showEvent(QShowEvent* event) {
    // The picture, with the fonts its text needs, is drawn the first time the dialog is shown.
    if (pictureLabel->pixmap().isNull()) {
        pictureLabel->setPixmap(scaledPixmap(aboutPicture(), *pictureLabel));
    }
    if (centreOnShow_) {
        centreOnShow_ = false;
        centreOnScreen(*this, main_.handheldScreen());
    }
    QDialog::showEvent(event);
}

// The card has no control that takes the keyboard, so every key arrives here.
void AboutDialog::keyPressEvent(QKeyEvent* event) {
    keyPressed(virtualKeyFor(event->key(), event->modifiers()));
}

void AboutDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    returnKeyboardToMainWindow(main_, *event);
}

} // namespace brelko
