#include "desktop/dialogs/high_scores.h"

#include "desktop/dialogs/dialog_style.h"
#include "desktop/dialogs/focus_ring.h"
#include "desktop/dialogs/main_window_focus.h"
#include "desktop/dialogs/screen_centring.h"
#include "desktop/shell/main_window_link.h"
#include "game/handheld.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace brelko {

HighScoresDialog::HighScoresDialog(const Handheld& handheld, Settings& settings, MainWindowLink& main)
    : BuiltOnShowDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      handheld_(handheld), main_(main) {
    setWindowTitle(tr("High scores"));
    gameAFollows_ =
        settings.onChange<std::int32_t>(setting::HiScoreA, [this](std::int32_t) { showScores(); });
    gameBFollows_ =
        settings.onChange<std::int32_t>(setting::HiScoreB, [this](std::int32_t) { showScores(); });
}

void HighScoresDialog::build() {
    setBackgroundColour(*this, kDarkBlue);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(8);
    const QString games[] = {tr("Game A"), tr("Game B")};
    QLabel** scores[] = {&gameAScore, &gameBScore};
    for (int row = 0; row < 2; ++row) {
        auto* name = new QLabel(games[row], this);
        name->setFont(dialogFont(16));
        setTextColour(*name, Qt::white);
        auto* score = new QLabel(this);
        score->setFont(dialogFont(16, FontBold));
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColour(*score, Qt::white);
        // A screen reader reads the score with the game it belongs to.
        score->setAccessibleName(tr("%1 best score").arg(games[row]));
        name->setBuddy(score);
        grid->addWidget(name, row, 0);
        grid->addWidget(score, row, 1);
        *scores[row] = score;
    }
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    grid->addWidget(closeButton, 2, 0, 1, 2, Qt::AlignCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FocusRing(*this);
    showScores();
}

void HighScoresDialog::showScores() {
    if (gameAScore == nullptr) {
        return;
    }
    gameAScore->setText(QString::number(handheld_.state().hiScoreA));
    gameBScore->setText(QString::number(handheld_.state().hiScoreB));
}

void HighScoresDialog::showEvent(QShowEvent* event) {
    showScores();
    if (centreOnShow_) {
        centreOnShow_ = false;
        centreOnScreen(*this, main_.handheldScreen());
    }
    closeButton->setFocus();
    QDialog::showEvent(event);
}

void HighScoresDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    returnKeyboardToMainWindow(main_, *event);
}

} // namespace brelko
