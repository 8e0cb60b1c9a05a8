#include "desktop/dialogs/splash.h"

#include "desktop/dialogs/accessible_role.h"
#include "desktop/dialogs/click_label.h"
#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/focus_ring.h"
#include "desktop/dialogs/key_preview.h"
#include "desktop/dialogs/links.h"
#include "desktop/dialogs/screen_centring.h"
#include "desktop/dialogs/splash_artwork.h"
#include "desktop/qt/translated_text.h"
#include "desktop/shell/main_window_link.h"
#include "desktop/shell/scaled_pixmap.h"
#include "game/handheld.h"
#include "platform/desktop.h"
#include "platform/program_identity.h"
#include "platform/virtual_key_codes.h"
#include "settings/settings.h"
#include "sound/sound_choice.h"
#include "sound/sound_output.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <optional>

namespace brelko {

namespace {

template <typename Label>
Label* makeLabel(QWidget* parent, const QRect& geometry, const QString& text, const QFont& font,
                 const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new Label(parent);
    placeLabel(*label, geometry, text, font, colour, alignment);
    return label;
}

QLabel* makePicture(QWidget* parent, QRect geometry, Qt::Alignment alignment) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(geometry);
    picture->setAlignment(alignment);
    return picture;
}

void setPicture(QLabel& label, const QImage& image) {
    label.setPixmap(scaledPixmap(image, label));
}

} // namespace

SplashDialog::SplashDialog(Settings& settings, SoundOutput& sound, Handheld& handheld, Desktop& desktop,
                           MainWindowLink& main)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_(settings),
      sound_(sound), handheld_(handheld), desktop_(desktop), main_(main) {
    // A returning user's start skips the dialog, which then never has a control.
    const std::optional<SoundChoice> stored = storedSoundChoice(settings_.read(setting::SoundMode));
    if (stored && !settings_.read(setting::SplashScreen)) {
        move(-width(), -height());
        pending_ = false;
        play(*stored, false);
        return;
    }
    buildControls();
    setUp();
}

void SplashDialog::buildControls() {
    setWindowTitle(tr("About this game..."));
    setFixedSize(460, 420);
    setBackgroundColour(*this, Qt::white);
    setFont(dialogFont(11));
    setTextColour(*this, Qt::white);

    backgroundLabel = makePicture(this, QRect(0, 0, 460, 420), Qt::AlignLeft | Qt::AlignTop);
    boxLabel = makePicture(this, QRect(0, 56, 460, 160), Qt::AlignCenter);

    const QFont title = dialogFont(12, FontBold);
    const QFont text = dialogFont(12);
    const QFont link = dialogFont(12, FontBold | FontUnderline);
    titleLabel =
        makeLabel<QLabel>(this, QRect(0, 12, 460, 15), QString(), title, Qt::white, Qt::AlignHCenter);
    versionLabel =
        makeLabel<QLabel>(this, QRect(0, 28, 460, 15), QString(), title, Qt::white, Qt::AlignHCenter);
    releaseLabel =
        makeLabel<QLabel>(this, QRect(0, 236, 460, 15), QString(), text, Qt::black, Qt::AlignHCenter);
    websiteCaption = makeLabel<QLabel>(this, QRect(118, 259, 56, 15), tr("website:"), text, Qt::black);
    websiteLink = makeLabel<ClickLabel>(this, QRect(174, 259, 168, 15), QString::fromLatin1(kWebsiteText),
                                        link, kMediumBlue);
    websiteLink->setCursor(Qt::PointingHandCursor);
    websiteLink->clicked = [this] { websiteClicked(); };
    websiteLink->makeControl(QAccessible::Link, websiteLink->text());
    emailCaption = makeLabel<QLabel>(this, QRect(118, 282, 56, 15), tr("email:"), text, Qt::black);
    emailLink = makeLabel<ClickLabel>(this, QRect(174, 282, 168, 15), QString::fromLatin1(kEmailText), link,
                                      kMediumBlue);
    emailLink->setCursor(Qt::PointingHandCursor);
    emailLink->clicked = [this] { emailClicked(); };
    emailLink->makeControl(QAccessible::Link, emailLink->text());
    soundCaption =
        makeLabel<QLabel>(this, QRect(98, 308, 116, 15), tr("Select sound driver:"), text, Qt::black);

    soundList = new QComboBox(this);
    soundList->setGeometry(217, 308, 144, 21);
    soundList->setEditable(false);
    // The font first: a font change lays out the items already in the list, which measures their text.
    soundList->setFont(dialogFont(11));
    for (const SoundChoiceEntry& entry : kSoundChoices) {
        soundList->addItem(translatedText(entry.caption), entry.stored);
    }
    soundList->setMaxVisibleItems(3);
    soundList->setAccessibleName(tr("Sound driver"));
    keepAccessibleName(*soundList);
    setListColours(*soundList);
    connect(soundList, &QComboBox::currentIndexChanged, this, [this] { soundChosen(); });

    playDisabledButton = makePicture(this, QRect(116, 340, 107, 30), Qt::AlignCenter);
    playDisabledButton->setCursor(Qt::WhatsThisCursor);
    playDisabledButton->setToolTip(tr("please select sound driver first"));
    playDisabledButton->hide();
    playDisabledButton->setAccessibleName(tr("Play"));
    playDisabledButton->setAccessibleDescription(playDisabledButton->toolTip());
    setAccessibleRole(*playDisabledButton, QAccessible::Button);
    playButton = new ClickLabel(this);
    playButton->setGeometry(116, 340, 107, 30);
    playButton->setCursor(Qt::PointingHandCursor);
    playButton->clicked = [this] { playClicked(); };
    playButton->makeControl(QAccessible::Button, tr("Play"));
    donateButton = new ClickLabel(this);
    donateButton->setGeometry(237, 340, 107, 30);
    donateButton->setCursor(Qt::PointingHandCursor);
    donateButton->clicked = [this] { donateClicked(); };
    donateButton->makeControl(QAccessible::Button, tr("Donate"));

    showAtStartBox = new QCheckBox(tr("Display this splash screen at startup"), this);
    showAtStartBox->setGeometry(12, 391, 444, 17);
    showAtStartBox->setFont(dialogFont(12));
    showAtStartBox->setChecked(true);
    setBackgroundColour(*showAtStartBox, kDarkBlue);
    setTextColour(*showAtStartBox, Qt::white);

    // Tab goes through the controls as they read, top to bottom and left to right.
    setTabOrder(websiteLink, emailLink);
    setTabOrder(emailLink, soundList);
    setTabOrder(soundList, playButton);
    setTabOrder(playButton, donateButton);
    setTabOrder(donateButton, showAtStartBox);
    new FocusRing(*this);
    new KeyPreview(*this, [this](int key) { return keyPressed(key); });
}

void SplashDialog::setUp() {
    titleLabel->setText(QString::fromUtf8(kTitle));
    versionLabel->setText(tr("Version %1 * Final *").arg(QLatin1String(kVersion)));
    releaseLabel->setText(tr("Made by the Brelko team * Released 24 December 2026"));

    soundList->setCurrentIndex(soundList->findData(settings_.read(setting::SoundMode)));
    showAtStartBox->setChecked(settings_.read(setting::SplashScreen));
    centreOnShow_ = true;
    soundChosen();
}

void SplashDialog::showIfPending() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    show();
    // A window shown from the active one takes the activation, which no window manager may do here.
    raise();
    activateWindow();
}

void SplashDialog::activated() {
    soundList->setFocus(Qt::ActiveWindowFocusReason);
}

void SplashDialog::soundChosen() {
    playButton->setEnabled(!soundList->currentText().isEmpty());
    playButton->setVisible(playButton->isEnabled());
    playDisabledButton->setVisible(!playButton->isEnabled());
}

void SplashDialog::playClicked() {
    const std::optional<SoundChoice> choice = storedSoundChoice(soundList->currentData().toInt());
    if (choice) {
        play(*choice, showAtStartBox->isChecked());
    }
}

void SplashDialog::play(SoundChoice choice, bool showAtStart) {
    sound_.choose(choice);
    settings_.write(setting::SoundMode, soundChoiceEntry(choice).stored);
    if (sound_.enabled() && !sound_.openWhenReady()) {
        return;
    }
    settings_.write(setting::SplashScreen, showAtStart);
    main_.showCentred();
    handheld_.setMode(ModeAllSegments);
    hide();
}

bool SplashDialog::showAtStartChecked() const {
    return showAtStartBox != nullptr && showAtStartBox->isChecked();
}

bool SplashDialog::keyPressed(int key) {
    switch (key) {
    case vk::Enter:
        // Enter works the link or button under the focus, elsewhere it plays.
        if (auto* control = qobject_cast<ClickLabel*>(focusWidget());
            control != nullptr && control->isControl()) {
            control->activate();
            return true;
        }
        [[fallthrough]];
    case vk::Digit1:
        if (playButton->isEnabled()) {
            playClicked();
        }
        return true;
    case vk::Escape:
        desktop_.requestTermination();
        return true;
    default:
        return false;
    }
}

void SplashDialog::websiteClicked() {
    desktop_.open(kWebsiteAddress);
}

void SplashDialog::emailClicked() {
    desktop_.open(kEmailAddress);
}

void SplashDialog::donateClicked() {
    desktop_.open(kDonationAddress);
}

bool SplashDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activated();
    }
    return QDialog::event(event);
}

// Drawn the first time the dialog is shown, with the fonts their texts need: a dialog that skips itself
// never draws them.
void SplashDialog::drawArtwork() {
    setPicture(*backgroundLabel, splashBackground());
    setPicture(*boxLabel, boxPicture());
    setPicture(*playDisabledButton, playButtonPicture(false));
    setPicture(*playButton, playButtonPicture(true));
    setPicture(*donateButton, donationBadgePicture());
}

void SplashDialog::showEvent(QShowEvent* event) {
    if (backgroundLabel->pixmap().isNull()) {
        drawArtwork();
    }
    if (centreOnShow_) {
        centreOnShow_ = false;
        centreOnScreen(*this, main_.handheldScreen());
    }
    QDialog::showEvent(event);
}

// The dialog has no close button; a close from the window manager is a way out like Escape, since a
// hidden dialog would leave the handheld parked off the screen. The application's own ending closes it
// too, and then there is nothing more to ask.
void SplashDialog::closeEvent(QCloseEvent* event) {
    if (!desktop_.terminationRequested()) {
        desktop_.requestTermination();
    }
    QDialog::closeEvent(event);
}

} // namespace brelko
