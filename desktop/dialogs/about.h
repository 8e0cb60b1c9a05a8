#pragma once

#include "desktop/dialogs/built_on_show_dialog.h"

#include <array>

class QLabel;

namespace brelko {

class Desktop;
class MainWindowLink;
class ClickLabel;

// The about dialog: a picture and a card of seven facts about the team, two of them links. Stays on top
// and is only shown and hidden; its card is made when it is first shown.
class AboutDialog : public BuiltOnShowDialog {
    Q_OBJECT

public:
    AboutDialog(Desktop& desktop, MainWindowLink& main);

    void websiteClicked();
    void emailClicked();
    // Esc hides the dialog; no other key does anything.
    void keyPressed(int key);

    QLabel* pictureLabel = nullptr;
    // Caption and value labels of the seven rows: name, birthplace, birth date, occupation, hobby,
    // website, email.
    std::array<QLabel*, 7> captions{};
    std::array<QLabel*, 7> values{};
    ClickLabel* websiteLink = nullptr;
    ClickLabel* emailLink = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void build() override;

private:
    void buildControls();
    void setUp();

    Desktop& desktop_;
    MainWindowLink& main_;
    bool centreOnShow_ = false;
};

} // namespace brelko
