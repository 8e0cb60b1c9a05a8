#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace brelko {

class Handheld;
class MainWindowLink;

// The key settings dialog: one list of the 40 choosable keys per handheld button. Buttons that share a
// key are marked red and cannot be accepted; Accept stores and applies the seven choices.
class KeySettingsDialog : public QDialog {
    Q_OBJECT

public:
    KeySettingsDialog(Handheld& handheld, MainWindowLink& main);

    void choiceChanged();
    // True when two lists show the same entry; colours the labels of every shared key red.
    bool CheckKeys();
    void acceptClicked();
    // Returns true when the key was handled here and must not reach the focused control.
    bool FormKeyDown(int key);

    QLabel* mainOperationsHeading = nullptr;
    QLabel* gameControlsHeading = nullptr;
    QPushButton* acceptButton = nullptr;
    // In binding order: Game A, Game B, Time, NW, NE, SW, SE.
    std::array<QLabel*, 7> labels{};
    std::array<QComboBox*, 7> lists{};

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void FormActivate();
    void leave();

    Handheld& handheld_;
    MainWindowLink& main_;
};

} // namespace brelko
