#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu_row.h"
#include "desktop/dialogs/click_label.h"
#include "desktop/dialogs/focus_ring.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

namespace brelko::test {
namespace {

class KeyboardTest : public DialogTest {
protected:
    static QAccessibleInterface& reader(QObject& object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static QString name(QObject& object) { return reader(object).text(QAccessible::Name); }
    // The window's focus ring, shown round the control with the keyboard.
    static FocusRing& ring(QWidget& window) { return *window.findChild<FocusRing*>(); }
    static QRect around(QWidget& control) {
        const int margin = FocusRing::kGap + FocusRing::kWidth;
        return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size())
            .adjusted(-margin, -margin, margin, margin);
    }
    // Tab or Shift+Tab where the keyboard is, then the control that has it.
    static QWidget* tab(QWidget& window, bool back = false) {
        QWidget* from = window.focusWidget();
        EXPECT_NE(from, nullptr);
        typeKey(from != nullptr ? *from : window, back ? Qt::Key_Backtab : Qt::Key_Tab,
                back ? Qt::ShiftModifier : Qt::NoModifier);
        return window.focusWidget();
    }
};

TEST_F(KeyboardTest, ThePicturesAndLinksOfTheDialogsAreButtonsAndLinksUnderTheirNames) {
    start();
    mainWindow().activated();
    keys().show();
    about().show();
    struct Case {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    };
    const std::vector<Case> cases{
        {splash().playButton, QAccessible::Button, "Play"},
        {splash().playDisabledButton, QAccessible::Button, "Play"},
        {splash().donateButton, QAccessible::Button, "Donate"},
        {splash().websiteLink, QAccessible::Link, "www.example.org/brelko"},
        {splash().emailLink, QAccessible::Link, "team@example.org"},
        {splash().soundList, QAccessible::ComboBox, "Sound driver"},
        {about().websiteLink, QAccessible::Link, "www.example.org/brelko"},
        {about().emailLink, QAccessible::Link, "team@example.org"},
        {keys().lists[0], QAccessible::ComboBox, "Game A key"},
        {keys().lists[4], QAccessible::ComboBox, "NE (upper-right) key"},
        {keys().lists[6], QAccessible::ComboBox, "SE (lower-right) key"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reader(*c.widget).role(), c.role) << c.name;
        EXPECT_EQ(name(*c.widget), c.name) << c.name;
    }
    // A list keeps its name whatever entry it shows; the entry is its value.
    keys().lists[0]->setCurrentIndex(keys().lists[0]->findText("Q"));
    EXPECT_EQ(name(*keys().lists[0]), "Game A key");
    EXPECT_EQ(reader(*keys().lists[0]).text(QAccessible::Value), "Q");
    // A button offers its press to the screen reader, and the press does what a click does.
    QAccessibleActionInterface* actions = reader(*splash().donateButton).actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opened.texts().size(), 1u);
    EXPECT_EQ(opened.texts()[0], "https://donate.example.net/brelko");
}

TEST_F(KeyboardTest, TheContextMenuNamesItsItemsByTheirCaptionsWithTheirShortcutsAsKeys) {
    start();
    QMenu& menu = mainWindow().contextMenu().menu();
    std::vector<std::pair<QString, QString>> seen;
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->menu() == nullptr) {
            QAccessibleInterface& shown = reader(*item);
            EXPECT_EQ(shown.role(), QAccessible::MenuItem) << item->text().toStdString();
            seen.emplace_back(shown.text(QAccessible::Name), shown.text(QAccessible::Accelerator));
        }
    }
    using Pair = std::pair<QString, QString>;
    for (const Pair& wanted : {Pair{"About...", "F1"}, Pair{"View manual", "F4"}, Pair{"Key settings", ""},
                               Pair{"Pause", "Pause"}, Pair{"Exit", "Esc"}}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), wanted), seen.end()) << wanted.first.toStdString();
    }
}

TEST_F(KeyboardTest, AnInWindowMenuRowIsAMenuItemNamedByItsCaptionWithItsCheckMark) {
    start();
    QAction checkedItem(QStringLiteral("Display in fullscreen mode\tF12"));
    checkedItem.setData(QStringLiteral("Display in fullscreen mode"));
    checkedItem.setCheckable(true);
    checkedItem.setChecked(true);
    QAction plainItem(QStringLiteral("Exit\tEsc"));
    plainItem.setData(QStringLiteral("Exit"));
    QAction separator;
    separator.setSeparator(true);
    GameMenuRow checkedRow(&mainWindow(), &checkedItem, 1);
    GameMenuRow plainRow(&mainWindow(), &plainItem, 1);
    GameMenuRow separatorRow(&mainWindow(), &separator, 1);
    EXPECT_EQ(reader(checkedRow).role(), QAccessible::MenuItem);
    EXPECT_EQ(name(checkedRow), "Display in fullscreen mode");
    EXPECT_TRUE(reader(checkedRow).state().checkable);
    EXPECT_TRUE(reader(checkedRow).state().checked);
    EXPECT_EQ(name(plainRow), "Exit");
    EXPECT_FALSE(reader(plainRow).state().checkable);
    EXPECT_EQ(reader(separatorRow).role(), QAccessible::Separator);
}

TEST_F(KeyboardTest, TabWalksTheSplashInReadingOrderAndSpaceOrEnterWorksWhatItReaches) {
    start();
    mainWindow().activated();
    splash().soundList->setCurrentIndex(2);
    activate(splash());
    splash().soundList->setFocus();
    const std::vector<QWidget*> order{splash().playButton,  splash().donateButton, splash().showAtStartBox,
                                      splash().websiteLink, splash().emailLink,    splash().soundList};
    for (QWidget* expected : order) {
        EXPECT_EQ(tab(splash()), expected) << expected->accessibleName().toStdString();
        EXPECT_TRUE(ring(splash()).isVisible());
        EXPECT_EQ(ring(splash()).geometry(), around(*expected));
    }
    EXPECT_EQ(tab(splash(), true), splash().emailLink);

    typeKey(*splash().emailLink, Qt::Key_Space);
    splash().websiteLink->setFocus();
    typeKey(*splash().websiteLink, Qt::Key_Return);
    splash().donateButton->setFocus();
    typeKey(*splash().donateButton, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(opened.texts().size(), 3u);
    EXPECT_EQ(opened.texts()[0], "mailto:team@example.org");
    EXPECT_EQ(opened.texts()[1], "https://www.example.org/brelko/index.html");
    EXPECT_EQ(opened.texts()[2], "https://donate.example.net/brelko");
    // Enter on a link or button works it, not Play; Space on Play plays.
    EXPECT_TRUE(splash().isVisible());
    splash().playButton->setFocus();
    typeKey(*splash().playButton, Qt::Key_Space);
    EXPECT_FALSE(splash().isVisible());
}

TEST_F(KeyboardTest, TheManualsButtonsAreReachedByTabAndSpaceTurnsThePage) {
    start();
    manual().show();
    activate(manual());
    EXPECT_EQ(manual().accessibleDescription(), "Page 1 of 8");
    EXPECT_FALSE(manual().previousControl->isVisible());
    manual().nextControl->setFocus();
    typeKey(*manual().nextControl, Qt::Key_Space);
    EXPECT_EQ(manual().currentPage, 2);
    EXPECT_EQ(manual().accessibleDescription(), "Page 2 of 8");
    EXPECT_TRUE(manual().previousControl->isVisible());
    EXPECT_EQ(tab(manual()), manual().closeControl);
    EXPECT_EQ(tab(manual()), manual().previousControl);
    typeKey(*manual().previousControl, Qt::Key_Return);
    EXPECT_EQ(manual().currentPage, 1);
    // The previous-page button went with page 1: the keyboard moved on, and its ring with it.
    QWidget* now = manual().focusWidget();
    ASSERT_NE(now, manual().previousControl);
    EXPECT_EQ(ring(manual()).geometry(), around(*now));
    // The arrow keys still turn pages while a button has the keyboard.
    typeKey(*now, Qt::Key_Right);
    EXPECT_EQ(manual().currentPage, 2);
    typeKey(*manual().focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(manual().isVisible());
}

TEST_F(KeyboardTest, TheKeyDialogsRingFollowsTabAndStaysWhileAnotherWindowHasTheKeyboard) {
    start();
    keys().show();
    activate(keys());
    keys().lists[0]->setFocus();
    EXPECT_EQ(tab(keys()), keys().lists[1]);
    EXPECT_EQ(ring(keys()).geometry(), around(*keys().lists[1]));
    // On the dark blue the ring is the light one.
    EXPECT_EQ(ring(keys()).colour(), FocusRing::kLight);
    about().show();
    activate(about());
    EXPECT_TRUE(ring(keys()).isVisible());
    EXPECT_EQ(ring(keys()).geometry(), around(*keys().lists[1]));
}

TEST_F(KeyboardTest, TheHighScoresCloseButtonShowsTheRingOnTheDarkBlue) {
    start();
    highScores().show();
    activate(highScores());
    EXPECT_EQ(highScores().focusWidget(), highScores().closeButton);
    EXPECT_TRUE(ring(highScores()).isVisible());
    EXPECT_EQ(ring(highScores()).geometry(), around(*highScores().closeButton));
    EXPECT_EQ(ring(highScores()).colour(), FocusRing::kLight);
}

struct SurroundCase {
    const char* what;
    std::vector<std::pair<QColor, int>> colours; // each colour and how many pixels of 100
    QColor chosen;
};

TEST(FocusRingColour, TheRingTakesTheColourThatStandsOutAgainstMostOfItsSurround) {
    const std::vector<SurroundCase> cases{
        {"white", {{Qt::white, 100}}, FocusRing::kDark},
        {"the dialogs' dark blue", {{QColor(8, 41, 82), 100}}, FocusRing::kLight},
        {"the splash's medium blue", {{QColor(24, 82, 148), 100}}, FocusRing::kLight},
        {"white with a line of dark text", {{Qt::white, 92}, {Qt::black, 8}}, FocusRing::kDark},
        {"dark blue with a yellow link",
         {{QColor(8, 41, 82), 93}, {QColor(255, 255, 0), 7}},
         FocusRing::kLight},
    };
    for (const SurroundCase& c : cases) {
        QImage surround(100, 1, QImage::Format_RGB32);
        int x = 0;
        for (const auto& [colour, count] : c.colours) {
            for (int i = 0; i < count; ++i) {
                surround.setPixelColor(x++, 0, colour);
            }
        }
        const QColor chosen = FocusRing::standingOut(surround);
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_GE(FocusRing::contrast(chosen, c.colours.front().first), 3.0) << c.what;
    }
    // The control inside the ring is no part of its surround.
    QImage dialog(10, 10, QImage::Format_RGB32);
    dialog.fill(QColor(8, 41, 82));
    for (int y = 1; y < 9; ++y) {
        for (int x = 1; x < 9; ++x) {
            dialog.setPixelColor(x, y, Qt::white);
        }
    }
    EXPECT_EQ(FocusRing::standingOut(dialog, QRect(1, 1, 8, 8)), FocusRing::kLight);
}

TEST(FocusRingColour, ContrastIsTheRatioOfRelativeLuminances) {
    EXPECT_NEAR(FocusRing::contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(FocusRing::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(FocusRing::contrast(QColor(8, 41, 82), QColor(8, 41, 82)), 1.0, 1e-9);
    EXPECT_NEAR(FocusRing::contrast(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(FocusRing::contrast(FocusRing::kDark, Qt::white), 14.5, 0.1);
}

} // namespace
} // namespace brelko::test
