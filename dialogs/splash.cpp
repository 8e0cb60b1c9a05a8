#include "dialogs/splash.h"

#include "dialogs/click_label.h"
#include "dialogs/dialog_style.h"
#include "dialogs/key_preview.h"
#include "dialogs/links.h"
#include "dialogs/screen_centring.h"
#include "dialogs/splash_artwork.h"
#include "game/handheld.h"
#include "platform/desktop.h"
#include "platform/program_identity.h"
#include "platform/virtual_key_codes.h"
#include "settings/settings.h"
#include "shell/main_window_link.h"
#include "shell/scaled_pixmap.h"
#include "sound/sound_output.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

namespace brelko {

namespace {

// The driver list's captions, in the order of the stored sound mode values 0, 1 and 2.
const QString kSoundServer = QStringLiteral("Desktop sound server");
const QString kAlsa = QStringLiteral("ALSA");
const QString kNoSound = QStringLiteral("(no sound)");

// Output types of the sound library: 2 the desktop's sound server, 1 the plain system driver.
constexpr int kOutputSoundServer = 2;
constexpr int kOutputSystemDriver = 1;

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
    buildControls();
    FormCreate();
}

void SplashDialog::buildControls() {
    setWindowTitle(QStringLiteral("About this game..."));
    setFixedSize(460, 420);
    setBackgroundColour(*this, Qt::white);
    setFont(dialogFont(11));
    setTextColour(*this, Qt::white);

    im_background = makePicture(this, QRect(0, 0, 460, 420), Qt::AlignLeft | Qt::AlignTop);
    im_box_picture = makePicture(this, QRect(0, 56, 460, 160), Qt::AlignCenter);

    const QFont title = dialogFont(12, FontBold);
    const QFont text = dialogFont(12);
    const QFont link = dialogFont(12, FontBold | FontUnderline);
    la_game_title =
        makeLabel<QLabel>(this, QRect(0, 12, 460, 15), QString(), title, Qt::white, Qt::AlignHCenter);
    la_version =
        makeLabel<QLabel>(this, QRect(0, 28, 460, 15), QString(), title, Qt::white, Qt::AlignHCenter);
    la_release_date =
        makeLabel<QLabel>(this, QRect(0, 236, 460, 15), QString(), text, Qt::black, Qt::AlignHCenter);
    la_website_1 =
        makeLabel<QLabel>(this, QRect(118, 259, 56, 15), QStringLiteral("website:"), text, Qt::black);
    la_website_2 = makeLabel<ClickLabel>(this, QRect(174, 259, 168, 15), QString::fromLatin1(kWebsiteText),
                                         link, kMediumBlue);
    la_website_2->setCursor(Qt::PointingHandCursor);
    la_website_2->clicked = [this] { la_website_2Click(); };
    la_email_1 = makeLabel<QLabel>(this, QRect(118, 282, 56, 15), QStringLiteral("email:"), text, Qt::black);
    la_email_2 = makeLabel<ClickLabel>(this, QRect(174, 282, 168, 15), QString::fromLatin1(kEmailText), link,
                                       kMediumBlue);
    la_email_2->setCursor(Qt::PointingHandCursor);
    la_email_2->clicked = [this] { la_email_2Click(); };
    la_sound_select = makeLabel<QLabel>(this, QRect(98, 308, 116, 15), QStringLiteral("Select sound driver:"),
                                        text, Qt::black);

    cb_sound = new QComboBox(this);
    cb_sound->setGeometry(217, 308, 144, 21);
    cb_sound->setEditable(false);
    // The font first: a font change lays out the items already in the list, which measures their text.
    cb_sound->setFont(dialogFont(11));
    cb_sound->addItems({kSoundServer, kAlsa, kNoSound});
    cb_sound->setMaxVisibleItems(3);
    setListColours(*cb_sound);
    connect(cb_sound, &QComboBox::currentIndexChanged, this, [this] { cb_soundChange(); });

    btn_play_disabled = makePicture(this, QRect(116, 340, 107, 30), Qt::AlignCenter);
    btn_play_disabled->setCursor(Qt::WhatsThisCursor);
    btn_play_disabled->setToolTip(QStringLiteral("please select sound driver first"));
    btn_play_disabled->hide();
    btn_play = new ClickLabel(this);
    btn_play->setGeometry(116, 340, 107, 30);
    btn_play->setCursor(Qt::PointingHandCursor);
    btn_play->clicked = [this] { btn_playClick(); };
    btn_paypal = new ClickLabel(this);
    btn_paypal->setGeometry(237, 340, 107, 30);
    btn_paypal->setCursor(Qt::PointingHandCursor);
    btn_paypal->clicked = [this] { btn_paypalClick(); };

    chb_splashscreen = new QCheckBox(QStringLiteral("Display this splash screen at startup"), this);
    chb_splashscreen->setGeometry(12, 391, 444, 17);
    chb_splashscreen->setFont(dialogFont(12));
    chb_splashscreen->setChecked(true);
    setBackgroundColour(*chb_splashscreen, kDarkBlue);
    setTextColour(*chb_splashscreen, Qt::white);

    setTabOrder(cb_sound, chb_splashscreen);
    new KeyPreview(*this, [this](int key) { return FormKeyDown(key); });
}

void SplashDialog::FormCreate() {
    la_game_title->setText(QString::fromUtf8(kTitle));
    la_version->setText(QStringLiteral("Version %1 * Final *").arg(QLatin1String(kVersion)));
    la_release_date->setText(QStringLiteral("Made by the Brelko team * Released 24 December 2026"));

    const int stored = settings_.read(setting::SoundMode);
    cb_sound->setCurrentIndex(stored >= 0 && stored < cb_sound->count() ? stored : -1);
    chb_splashscreen->setChecked(settings_.read(setting::SplashScreen));

    if (cb_sound->currentIndex() >= 0 && !chb_splashscreen->isChecked()) {
        move(-width(), -height());
        pending_ = false;
        btn_playClick();
        return;
    }
    centreOnShow_ = true;
    cb_soundChange();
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

void SplashDialog::FormActivate() {
    cb_sound->setFocus(Qt::ActiveWindowFocusReason);
}

void SplashDialog::cb_soundChange() {
    btn_play->setEnabled(!cb_sound->currentText().isEmpty());
    btn_play->setVisible(btn_play->isEnabled());
    btn_play_disabled->setVisible(!btn_play->isEnabled());
}

void SplashDialog::btn_playClick() {
    const QString choice = cb_sound->currentText();
    int outputType = 0;
    if (choice == kNoSound) {
        sound_.SoundEnabled = false;
        settings_.write(setting::SoundMode, 2);
    } else if (choice == kAlsa) {
        sound_.SoundEnabled = true;
        settings_.write(setting::SoundMode, 1);
        outputType = kOutputSystemDriver;
    } else if (choice == kSoundServer) {
        sound_.SoundEnabled = true;
        settings_.write(setting::SoundMode, 0);
        outputType = kOutputSoundServer;
    }
    if (sound_.SoundEnabled && !sound_.Snd_Open(outputType)) {
        return;
    }
    settings_.write(setting::SplashScreen, chb_splashscreen->isChecked());
    main_.showCentred();
    handheld_.setMode(ModeAllSegments);
    hide();
}

bool SplashDialog::showAtStartChecked() const {
    return chb_splashscreen->isChecked();
}

bool SplashDialog::FormKeyDown(int key) {
    switch (key) {
    case vk::Enter:
    case vk::Digit1:
        if (btn_play->isEnabled()) {
            btn_playClick();
        }
        return true;
    case vk::Escape:
        desktop_.requestTermination();
        return true;
    default:
        return false;
    }
}

void SplashDialog::la_website_2Click() {
    desktop_.open(kWebsiteAddress);
}

void SplashDialog::la_email_2Click() {
    desktop_.open(kEmailAddress);
}

void SplashDialog::btn_paypalClick() {
    desktop_.open(kDonationAddress);
}

bool SplashDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

// Drawn the first time the dialog is shown, with the fonts their texts need: a dialog that skips itself
// never draws them.
void SplashDialog::drawArtwork() {
    setPicture(*im_background, splashBackground());
    setPicture(*im_box_picture, boxPicture());
    setPicture(*btn_play_disabled, playButtonPicture(false));
    setPicture(*btn_play, playButtonPicture(true));
    setPicture(*btn_paypal, donationBadgePicture());
}

void SplashDialog::showEvent(QShowEvent* event) {
    if (im_background->pixmap().isNull()) {
        drawArtwork();
    }
    if (centreOnShow_) {
        centreOnShow_ = false;
        centreOnScreen(*this);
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
