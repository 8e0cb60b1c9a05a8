#pragma once

#include "desktop/dialogs/built_on_show_dialog.h"

#include <array>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace brelko {

class Handheld;
class KeyCapture;
class MainWindowLink;

// The key settings dialog: one list of the 40 choosable keys per handheld button. A button's key is
// also set by clicking its name and pressing the key; Defaults puts the keys of a new installation in
// the lists. Buttons that share a key are marked red and cannot be accepted; Accept stores and applies
// the seven choices. Its controls are made, with the keys bound then, when it is first shown.
class KeySettingsDialog : public BuiltOnShowDialog {
    Q_OBJECT

public:
    KeySettingsDialog(Handheld& handheld, MainWindowLink& main);

    void choiceChanged();
    // True when two lists show the same entry; colours the labels of every shared key red.
    bool markSharedKeys();
    void acceptClicked();
    void defaultsClicked();
    // Waits for the key of binding i (0 to 6): the next key pressed is chosen in its list.
    void armCapture(std::size_t i);
    // Returns true when the key was handled here and must not reach the focused control.
    bool keyPressed(int key);

    QLabel* mainOperationsHeading = nullptr;
    QLabel* gameControlsHeading = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* defaultsButton = nullptr;
    // What a click on a name does, and what became of the key pressed for it.
    QLabel* keyPrompt = nullptr;
    // In binding order: Game A, Game B, Time, NW, NE, SW, SE.
    std::array<QLabel*, 7> labels{};
    std::array<QComboBox*, 7> lists{};

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void build() override;

private:
    void buildControls();
    void setUp();
    void activated();
    void leave();
    void keyPressedForCapture(int virtualKey, const QKeyEvent& event);
    void endCapture();

    Handheld& handheld_;
    MainWindowLink& main_;
    KeyCapture* capture_ = nullptr;
    // The binding waiting for its key while capture_ is armed.
    std::size_t captureRow_ = 0;
};

} // namespace brelko
