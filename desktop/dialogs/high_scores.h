#pragma once

#include "desktop/dialogs/built_on_show_dialog.h"
#include "settings/settings.h"

class QLabel;
class QPushButton;

namespace brelko {

class Handheld;
class MainWindowLink;

// A small window with Game A's and Game B's best scores, kept up to date while it is shown; Enter, Space
// on Close or Esc put it away. Made when first shown, centred on the handheld's screen then.
class HighScoresDialog : public BuiltOnShowDialog {
    Q_OBJECT

public:
    HighScoresDialog(const Handheld& handheld, Settings& settings, MainWindowLink& main);

    // The scores shown, Game A's and Game B's.
    QLabel* gameAScore = nullptr;
    QLabel* gameBScore = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showScores();

    const Handheld& handheld_;
    MainWindowLink& main_;
    bool centreOnShow_ = true;
    Settings::Subscription gameAFollows_;
    Settings::Subscription gameBFollows_;
};

} // namespace brelko
