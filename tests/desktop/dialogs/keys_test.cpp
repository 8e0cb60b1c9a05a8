#include "settings/stored_settings.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <set>

namespace brelko::test {
namespace {

class KeysTest : public DialogTest {
protected:
    // Opens the dialog as the context menu does: shown, then the main window disabled.
    void open() {
        keys().show();
        mainWindow().setEnabled(false);
        activate(keys());
    }
    void pick(int list, const QString& entry) {
        QComboBox& box = *keys().lists[list];
        const int position = box.findText(entry);
        ASSERT_GE(position, 0) << entry.toStdString();
        box.setCurrentIndex(position);
    }
    std::set<int> redLabels() {
        std::set<int> red;
        for (int i = 0; i < 7; ++i) {
            const QColor colour = keys().labels[i]->palette().color(QPalette::WindowText);
            if (colour == QColor(Qt::red)) {
                red.insert(i);
            } else {
                EXPECT_EQ(colour, QColor(Qt::white)) << "label " << i;
            }
        }
        return red;
    }
    // A letter key with its text, as a real keyboard sends it: a focused list searches its entries by it.
    static void sendLetter(QWidget& target, QEvent::Type type, char letter, bool autoRepeat = false) {
        QKeyEvent event(type, Qt::Key_A + (letter - 'A'), Qt::NoModifier, QString(QChar::fromLatin1(letter)),
                        autoRepeat);
        QCoreApplication::sendEvent(&target, &event);
    }
    std::vector<QString> shown() {
        std::vector<QString> texts;
        for (QComboBox* box : keys().lists) {
            texts.push_back(box->currentText());
        }
        return texts;
    }
};

TEST_F(KeysTest, ListsOfferTheFortyKeysAndShowTheDefaultBindings) {
    start();
    EXPECT_EQ(keys().windowTitle(), "Key settings");
    EXPECT_FALSE(keys().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(keys().size(), QSize(448, 195));
    // The lists are made when the dialog is first shown, with the keys bound then.
    EXPECT_TRUE(keys().findChildren<QComboBox*>().isEmpty());
    open();
    QStringList expected;
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        expected << QString(QChar::fromLatin1(c));
    }
    expected << "<ALT>"
             << "<CTRL>"
             << "<SHIFT>"
             << "<SPACEBAR>";
    for (QComboBox* box : keys().lists) {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) {
            entries << box->itemText(i);
        }
        EXPECT_EQ(entries, expected);
        EXPECT_FALSE(box->isEditable());
    }
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "Q", "P", "A", "L"}));
    EXPECT_TRUE(redLabels().empty());
    EXPECT_TRUE(keys().acceptButton->isEnabled());
}

// An entry of null leaves the list without a selection.
struct ConflictCase {
    const char* name;
    std::vector<std::pair<int, const char*>> picks;
    std::set<int> red;
};

class KeysConflictTest : public KeysTest, public testing::WithParamInterface<ConflictCase> {};

TEST_P(KeysConflictTest, SharedKeysTurnRedAndBlockAccept) {
    start();
    open();
    for (const auto& [list, entry] : GetParam().picks) {
        if (entry == nullptr) {
            keys().lists[list]->setCurrentIndex(-1);
        } else {
            pick(list, entry);
        }
    }
    EXPECT_EQ(redLabels(), GetParam().red) << GetParam().name;
    EXPECT_EQ(keys().acceptButton->isEnabled(), GetParam().red.empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Picks, KeysConflictTest,
    testing::Values(ConflictCase{"NE on Game A's key", {{4, "1"}}, {0, 4}},
                    ConflictCase{"NE moved away again", {{4, "1"}, {4, "Z"}}, {}},
                    ConflictCase{"Game A moved instead", {{4, "1"}, {0, "P"}}, {}},
                    ConflictCase{"three on one key", {{1, "Q"}, {6, "Q"}}, {1, 3, 6}},
                    ConflictCase{"one of three fixed", {{1, "Q"}, {6, "Q"}, {3, "W"}}, {1, 6}},
                    ConflictCase{"two pairs", {{1, "1"}, {6, "A"}}, {0, 1, 5, 6}},
                    ConflictCase{"swap through a conflict", {{0, "2"}, {1, "1"}}, {}},
                    ConflictCase{"two lists left empty", {{2, nullptr}, {5, nullptr}}, {2, 5}},
                    ConflictCase{"one list left empty", {{2, nullptr}}, {}}));

TEST_F(KeysTest, EscapeInAnOpenListClosesTheListOnly) {
    start();
    open();
    pick(2, "<SPACEBAR>");
    typeKeyInOpenList(*keys().lists[2], Qt::Key_Escape);

    EXPECT_FALSE(keys().lists[2]->view()->isVisible());
    EXPECT_TRUE(keys().isVisible());
    EXPECT_FALSE(mainWindow().isEnabled());
    EXPECT_EQ(keys().lists[2]->currentText(), "<SPACEBAR>");

    // Esc with every list closed leaves the dialog without applying anything.
    typeKey(*keys().lists[2], Qt::Key_Escape);
    EXPECT_FALSE(keys().isVisible());
    EXPECT_TRUE(mainWindow().isEnabled());
    EXPECT_EQ(storedSetting(setting::KeyBinding[2].key), "4");
}

TEST_F(KeysTest, EnterWithSharedKeysDoesNothing) {
    start();
    open();
    pick(4, "1");
    typeKey(*keys().lists[4], Qt::Key_Return);
    EXPECT_TRUE(keys().isVisible());
    EXPECT_FALSE(mainWindow().isEnabled());
    EXPECT_EQ(storedSetting(setting::KeyBinding[4].key), "26");
    EXPECT_EQ(program().handheld.keyBindings()[4].nameIndex, 25);
}

TEST_F(KeysTest, EscapeClosesWithoutApplyingAndKeepsTheSelectionForNextTime) {
    start();
    open();
    pick(4, "1");
    pick(2, "<SPACEBAR>");
    typeKey(*keys().lists[2], Qt::Key_Escape);

    EXPECT_FALSE(keys().isVisible());
    EXPECT_TRUE(mainWindow().isEnabled());
    EXPECT_EQ(storedSetting(setting::KeyBinding[2].key), "4");
    EXPECT_EQ(program().handheld.keyBindings()[2].nameIndex, 3);
    EXPECT_EQ(program().handheld.keyBindings()[4].virtualKey, 'P');

    open();
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "<SPACEBAR>", "Q", "1", "A", "L"}));
    EXPECT_EQ(redLabels(), (std::set<int>{0, 4}));
    EXPECT_FALSE(keys().acceptButton->isEnabled());
}

TEST_F(KeysTest, AcceptStoresAppliesAndRehints) {
    start();
    open();
    pick(4, "<SPACEBAR>");
    pick(0, "<CTRL>");
    pick(6, "Z");
    typeKey(*keys().lists[6], Qt::Key_Return);

    EXPECT_FALSE(keys().isVisible());
    EXPECT_TRUE(mainWindow().isEnabled());
    const std::vector<std::pair<const char*, const char*>> expected{
        {setting::KeyBinding[0].key, "38"}, {setting::KeyBinding[1].key, "3"},
        {setting::KeyBinding[2].key, "4"},  {setting::KeyBinding[3].key, "27"},
        {setting::KeyBinding[4].key, "40"}, {setting::KeyBinding[5].key, "11"},
        {setting::KeyBinding[6].key, "36"}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(storedSetting(name), text) << name;
    }
    const KeyBindingTable& bindings = program().handheld.keyBindings();
    EXPECT_EQ(bindings[0].virtualKey, 17);
    EXPECT_EQ(bindings[4].virtualKey, 32);
    EXPECT_EQ(bindings[6].virtualKey, 'Z');
    EXPECT_NE(program().face.image(ImageId::btn_2_ne_top).hint.find("'spacebar'"), std::string::npos);
    EXPECT_NE(program().face.image(ImageId::btn_game_a_top).hint.find("'ctrl' key"), std::string::npos);
    EXPECT_NE(program().face.image(ImageId::btn_4_se_top).hint.find("'Z'"), std::string::npos);
}

TEST_F(KeysTest, TheButtonAcceptsLikeEnter) {
    start();
    open();
    pick(3, "W");
    click(*keys().acceptButton, {40, 12});
    EXPECT_EQ(storedSetting(setting::KeyBinding[3].key), "33");
    EXPECT_EQ(program().handheld.keyBindings()[3].virtualKey, 'W');
    EXPECT_FALSE(keys().isVisible());
}

TEST_F(KeysTest, AnUnknownStoredKeyShowsEmptyAndAcceptKeepsItsCode) {
    start();
    const KeyBinding& binding = program().handheld.keyBindings()[1];
    const std::uint16_t before = binding.virtualKey;
    std::array<std::int32_t, 7> indices{};
    for (int n = 0; n < 7; ++n) {
        indices[n] = program().handheld.keyBindings()[n].nameIndex;
    }
    indices[1] = 40;
    program().handheld.applyKeyBindings(indices);
    KeySettingsDialog dialog(program().handheld, mainWindow());
    dialog.show();
    EXPECT_EQ(dialog.lists[1]->currentIndex(), -1);
    EXPECT_TRUE(dialog.acceptButton->isEnabled());
    dialog.acceptClicked();
    EXPECT_EQ(storedSetting(setting::KeyBinding[1].key), "0");
    EXPECT_EQ(binding.nameIndex, -1);
    EXPECT_EQ(binding.virtualKey, before);
}

TEST_F(KeysTest, EveryOpeningFocusesTheGameAList) {
    start();
    open();
    EXPECT_EQ(keys().focusWidget(), keys().lists[0]);
    keys().lists[5]->setFocus();
    typeKey(*keys().lists[5], Qt::Key_Escape);
    open();
    EXPECT_EQ(keys().focusWidget(), keys().lists[0]);
}

// A key pressed after a click on a button's name, as the keyboard delivers it to the focused list.
struct PressCase {
    int row;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* entry;
};

class KeysPressTest : public KeysTest, public testing::WithParamInterface<PressCase> {};

TEST_P(KeysPressTest, AKeyPressedAfterAClickOnANameIsChosenInItsList) {
    start();
    open();
    click(*keys().labels[GetParam().row]);
    EXPECT_EQ(keys().keyPrompt->text(), "Press the key for " + keys().labels[GetParam().row]->text());
    typeKey(*keys().focusWidget(), GetParam().qtKey, GetParam().modifiers);
    EXPECT_EQ(keys().lists[GetParam().row]->currentText(), GetParam().entry);
    EXPECT_EQ(keys().keyPrompt->text(), "Click a name, then press its key");
    // Nothing is kept before Accept.
    EXPECT_EQ(storedSetting(setting::KeyBinding[GetParam().row].key),
              std::to_string(setting::KeyBinding[GetParam().row].fallback));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysPressTest,
                         testing::Values(PressCase{3, Qt::Key_W, Qt::NoModifier, "W"},
                                         PressCase{1, Qt::Key_5, Qt::NoModifier, "5"},
                                         PressCase{6, Qt::Key_Percent, Qt::ShiftModifier, "5"},
                                         PressCase{0, Qt::Key_Space, Qt::NoModifier, "<SPACEBAR>"},
                                         PressCase{2, Qt::Key_Alt, Qt::AltModifier, "<ALT>"},
                                         PressCase{4, Qt::Key_Control, Qt::ControlModifier, "<CTRL>"},
                                         PressCase{5, Qt::Key_Shift, Qt::ShiftModifier, "<SHIFT>"}));

TEST_F(KeysTest, AKeyThatCannotBeChosenIsRefusedAndTheNextOneTaken) {
    start();
    open();
    click(*keys().labels[4]);
    QWidget& focus = *keys().focusWidget();
    typeKey(focus, Qt::Key_F5);
    EXPECT_EQ(keys().keyPrompt->text(), "Not choosable: F5");
    typeKey(focus, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(keys().keyPrompt->text(), "Not choosable: 7");
    typeKey(focus, Qt::Key_Left);
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "Q", "P", "A", "L"}));
    EXPECT_EQ(keys().labels[4]->palette().color(QPalette::WindowText), QColor(255, 214, 64));

    typeKey(focus, Qt::Key_Z);
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "Q", "Z", "A", "L"}));
    EXPECT_TRUE(redLabels().empty());
}

TEST_F(KeysTest, TheRestOfATakenPressReachesNoList) {
    start();
    open();
    ASSERT_EQ(keys().focusWidget(), keys().lists[0]);
    click(*keys().labels[3]);
    // W held: its repeats and its release would otherwise pick W in the focused Game A list.
    sendLetter(*keys().lists[0], QEvent::KeyPress, 'W');
    EXPECT_EQ(keys().focusWidget(), keys().lists[3]);
    sendLetter(*keys().focusWidget(), QEvent::KeyRelease, 'W', true);
    sendLetter(*keys().focusWidget(), QEvent::KeyPress, 'W', true);
    sendLetter(*keys().lists[0], QEvent::KeyPress, 'W', true);
    sendLetter(*keys().focusWidget(), QEvent::KeyRelease, 'W');
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "W", "P", "A", "L"}));
    // The next press is the lists' own again: a letter picks its entry in the focused list.
    sendLetter(*keys().focusWidget(), QEvent::KeyPress, 'E');
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "E", "P", "A", "L"}));
}

TEST_F(KeysTest, APressedKeyIsMarkedWhenSharedAndKeptByAccept) {
    start();
    open();
    click(*keys().labels[0]);
    typeKey(*keys().focusWidget(), Qt::Key_Q);
    EXPECT_EQ(redLabels(), (std::set<int>{0, 3}));
    EXPECT_FALSE(keys().acceptButton->isEnabled());
    click(*keys().labels[3]);
    typeKey(*keys().focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(redLabels().empty());
    typeKey(*keys().focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(keys().isVisible());
    EXPECT_EQ(storedSetting(setting::KeyBinding[0].key), "27");
    EXPECT_EQ(storedSetting(setting::KeyBinding[3].key), "39");
    EXPECT_EQ(program().handheld.keyBindings()[3].virtualKey, 16);
}

TEST_F(KeysTest, EscapeWhileWaitingForAKeyLeavesAsAlways) {
    start();
    open();
    click(*keys().labels[2]);
    typeKey(*keys().focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(keys().isVisible());
    EXPECT_TRUE(mainWindow().isEnabled());
    open();
    EXPECT_EQ(keys().keyPrompt->text(), "Click a name, then press its key");
    // No longer waiting: a letter on the focused list is the list's own search.
    sendLetter(*keys().lists[0], QEvent::KeyPress, 'B');
    EXPECT_EQ(shown(), (std::vector<QString>{"B", "2", "3", "Q", "P", "A", "L"}));
}

TEST_F(KeysTest, DefaultsPutsTheFirstKeysBackWithoutStoringThem) {
    storeSetting(setting::KeyBinding[0].key, "40");
    storeSetting(setting::KeyBinding[5].key, "36");
    start();
    open();
    pick(3, "9");
    click(*keys().defaultsButton);
    EXPECT_EQ(shown(), (std::vector<QString>{"1", "2", "3", "Q", "P", "A", "L"}));
    EXPECT_TRUE(keys().acceptButton->isEnabled());
    EXPECT_EQ(storedSetting(setting::KeyBinding[0].key), "40");
    EXPECT_EQ(storedSetting(setting::KeyBinding[5].key), "36");
}

TEST_F(KeysTest, AWindowManagerCloseLeavesLikeEscape) {
    start();
    open();
    pick(0, "Z");
    keys().close();
    EXPECT_FALSE(keys().isVisible());
    EXPECT_TRUE(mainWindow().isEnabled());
    EXPECT_EQ(storedSetting(setting::KeyBinding[0].key), "2");
    EXPECT_EQ(program().handheld.keyBindings()[0].virtualKey, '1');
}

} // namespace
} // namespace brelko::test
