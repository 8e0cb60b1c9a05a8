#pragma once

#include "sound/sound_choice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

namespace brelko {

class Desktop;
class Handheld;
class MainWindowLink;
class Settings;
class SoundOutput;
class ClickLabel;

// The splash dialog: title, version, links and the sound-driver choice; its play action brings the
// handheld onto the screen. Created last at start-up; it skips itself when a driver is stored and the
// splash is switched off, and then makes none of its controls.
class SplashDialog : public QDialog {
    Q_OBJECT

public:
    SplashDialog(Settings& settings, SoundOutput& sound, Handheld& handheld, Desktop& desktop,
                 MainWindowLink& main);

    // Shows the dialog on the main window's first activation, unless it skipped itself at its creation
    // or has been shown already.
    void showIfPending();
    // The dialog is still to be shown.
    bool pending() const { return pending_; }

    void playClicked();
    void soundChosen();
    void websiteClicked();
    void emailClicked();
    void donateClicked();
    // Returns true when the key was handled here and must not reach the focused control.
    bool keyPressed(int key);
    // The state of the box that asks for the dialog at start-up; unchecked in a dialog that skipped
    // itself.
    bool showAtStartChecked() const;

    QLabel* backgroundLabel = nullptr;
    QLabel* boxLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* releaseLabel = nullptr;
    QLabel* websiteCaption = nullptr;
    ClickLabel* websiteLink = nullptr;
    QLabel* emailCaption = nullptr;
    ClickLabel* emailLink = nullptr;
    QLabel* soundCaption = nullptr;
    QComboBox* soundList = nullptr;
    ClickLabel* playButton = nullptr;
    QLabel* playDisabledButton = nullptr;
    ClickLabel* donateButton = nullptr;
    QCheckBox* showAtStartBox = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void drawArtwork();
    void setUp();
    void activated();
    // Opens the chosen sound and brings the handheld onto the screen; stays when the sound cannot open.
    void play(SoundChoice choice, bool showAtStart);

    Settings& settings_;
    SoundOutput& sound_;
    Handheld& handheld_;
    Desktop& desktop_;
    MainWindowLink& main_;
    bool pending_ = true;
    bool centreOnShow_ = false;
};

} // namespace brelko
