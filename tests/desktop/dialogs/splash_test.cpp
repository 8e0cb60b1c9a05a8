#include "desktop/app/context_menu.h"
#include "desktop/dialogs/click_label.h"
#include "desktop/shell/window_placement.h"
#include "settings/stored_settings.h"
#include "tests/desktop/dialogs/dialog_fixture.h"
#include "tests/support/file_identity.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace brelko::test {
namespace {

constexpr int kNoSound = 2;

class SplashTest : public DialogTest {
protected:
    // The user picks a driver in the list and presses a key on it.
    void choose(int index) { splash().soundList->setCurrentIndex(index); }
    void keyOnList(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        typeKey(*splash().soundList, qtKey, modifiers);
    }
    bool mainWindowCentred() {
        return mainWindow().isVisible() &&
               mainWindow().pos() == centredPosition(screenSize(), mainWindow().size());
    }
};

TEST_F(SplashTest, FirstStartWaitsWithNoDriverAndTheGreyButton) {
    start();
    EXPECT_TRUE(splash().pending());
    EXPECT_FALSE(splash().isVisible());
    EXPECT_EQ(splash().windowTitle(), "About this game...");
    EXPECT_FALSE(splash().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(splash().size(), QSize(460, 420));
    EXPECT_EQ(splash().soundList->currentIndex(), -1);
    EXPECT_TRUE(splash().showAtStartBox->isChecked());
    EXPECT_FALSE(splash().playButton->isEnabled());
    EXPECT_FALSE(splash().playButton->isVisibleTo(&splash()));
    EXPECT_TRUE(splash().playDisabledButton->isVisibleTo(&splash()));
    EXPECT_EQ(splash().playDisabledButton->toolTip(), "please select sound driver first");
    EXPECT_EQ(splash().titleLabel->text(), "Brelko (Quelt, Vindelo) Simulator");
    EXPECT_EQ(splash().versionLabel->text(), "Version 5.00 * Final *");
    EXPECT_EQ(splash().soundList->count(), 3);

    // The main window's first activation shows the dialog alone, centred; the handheld stays parked.
    mainWindow().activated();
    EXPECT_FALSE(splash().pending());
    ASSERT_TRUE(splash().isVisible());
    EXPECT_EQ(splash().frameGeometry().topLeft(),
              centredPosition(screenSize(), splash().frameGeometry().size()));
    EXPECT_EQ(mainWindow().pos(), parkedPosition(screenSize()));
    activate(splash());
    EXPECT_EQ(splash().focusWidget(), splash().soundList);

    // Enter and 1 do nothing until a driver is chosen.
    keyOnList(Qt::Key_Return);
    keyOnList(Qt::Key_1);
    EXPECT_TRUE(splash().isVisible());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), std::nullopt);
    EXPECT_EQ(litSegments(), 0);
}

TEST_F(SplashTest, ChoosingADriverSwapsInThePlayButton) {
    start();
    choose(kNoSound);
    EXPECT_TRUE(splash().playButton->isEnabled());
    EXPECT_TRUE(splash().playButton->isVisibleTo(&splash()));
    EXPECT_FALSE(splash().playDisabledButton->isVisibleTo(&splash()));
    // The arrow keys move the selection, which runs the change handler too.
    choose(-1);
    splash().show();
    keyOnList(Qt::Key_Down);
    EXPECT_GE(splash().soundList->currentIndex(), 0);
    EXPECT_TRUE(splash().playButton->isEnabled());
}

TEST_F(SplashTest, NoSoundAndEnterBringsTheHandheldUpLitAndStoresTheChoices) {
    start();
    mainWindow().activated();
    EXPECT_EQ(litSegments(), 0);
    choose(kNoSound);
    keyOnList(Qt::Key_Return);

    EXPECT_FALSE(splash().isVisible());
    EXPECT_TRUE(mainWindowCentred());
    EXPECT_EQ(program().handheld.state().currentMode, ModeAllSegments);
    EXPECT_EQ(litSegments(), segmentCount());
    EXPECT_FALSE(program().sound.enabled());
    EXPECT_EQ(program().sound.sample(SampleGameover), nullptr);
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "2");
    EXPECT_EQ(storedSetting(setting::SplashScreen.key), "1");
    EXPECT_FALSE(program().desktop.terminationRequested());
}

struct DriverCase {
    int index;
    const char* caption;
    const char* storedMode;
    bool soundEnabled;
};

class SplashDriverTest : public SplashTest, public testing::WithParamInterface<DriverCase> {};

TEST_P(SplashDriverTest, ClickOnPlayOpensTheChosenOutput) {
    start();
    mainWindow().activated();
    choose(GetParam().index);
    EXPECT_EQ(splash().soundList->currentText(), GetParam().caption);
    click(*splash().playButton, {50, 15});

    EXPECT_EQ(storedSetting(setting::SoundMode.key), GetParam().storedMode);
    EXPECT_EQ(program().sound.enabled(), GetParam().soundEnabled);
    // The samples are loaded exactly when sound is on.
    EXPECT_EQ(program().sound.sample(SampleGameover) != nullptr, GetParam().soundEnabled);
    EXPECT_TRUE(mainWindowCentred());
    EXPECT_EQ(litSegments(), segmentCount());
    EXPECT_FALSE(splash().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Drivers, SplashDriverTest,
                         testing::Values(DriverCase{0, "Desktop sound server", "0", true},
                                         DriverCase{1, "ALSA", "1", true},
                                         DriverCase{2, "(no sound)", "2", false}));

TEST_F(SplashTest, WithTheCheckBoxOffTheNextStartSkipsTheDialog) {
    start();
    mainWindow().activated();
    choose(kNoSound);
    splash().showAtStartBox->setChecked(false);
    keyOnList(Qt::Key_Return);
    EXPECT_EQ(storedSetting(setting::SplashScreen.key), "0");
    EXPECT_FALSE(mainWindow().contextMenu().splashChecked());

    start();
    EXPECT_FALSE(splash().pending());
    EXPECT_FALSE(splash().isVisible());
    EXPECT_EQ(splash().pos(), QPoint(-splash().width(), -splash().height()));
    EXPECT_TRUE(mainWindowCentred());
    EXPECT_EQ(program().handheld.state().currentMode, ModeAllSegments);
    EXPECT_EQ(litSegments(), segmentCount());
    // The dialog that skipped itself made none of its controls.
    EXPECT_EQ(splash().soundList, nullptr);
    EXPECT_EQ(splash().backgroundLabel, nullptr);
    EXPECT_TRUE(splash().findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "2");
    // The menu's check mark follows the box already, before the menu ever opens.
    EXPECT_FALSE(mainWindow().contextMenu().splashChecked());
    // The first activation finds nothing left to show.
    mainWindow().activated();
    EXPECT_FALSE(splash().isVisible());
}

TEST_F(SplashTest, AStartThatChangesNoSettingLeavesTheSettingsFileAlone) {
    start();
    mainWindow().activated();
    choose(kNoSound);
    splash().showAtStartBox->setChecked(false);
    keyOnList(Qt::Key_Return);
    finish();
    const std::string file = (settingsHome() + QStringLiteral("/Orvantis/Brelko50.conf")).toStdString();
    const FileIdentity before = identityOf(file);
    const std::optional<std::string> keys = storedSetting(setting::KeyBinding[3].key);

    start();
    ASSERT_FALSE(splash().pending()) << "the returning user's start skips the dialog";
    finish();
    EXPECT_EQ(identityOf(file), before);
    EXPECT_EQ(storedSetting(setting::KeyBinding[3].key), keys);
}

struct StoredCase {
    const char* soundMode;
    const char* splashScreen;
    int selection;
    bool skipped;
};

class SplashStoredTest : public SplashTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(SplashStoredTest, StoredChoicesDecideWhetherTheDialogWaits) {
    storeSetting(setting::SoundMode.key, GetParam().soundMode);
    storeSetting(setting::SplashScreen.key, GetParam().splashScreen);
    start();
    EXPECT_EQ(splash().pending(), !GetParam().skipped);
    EXPECT_EQ(mainWindow().isVisible(), GetParam().skipped);
    if (GetParam().skipped) {
        EXPECT_EQ(splash().soundList, nullptr);
        return;
    }
    EXPECT_EQ(splash().soundList->currentIndex(), GetParam().selection);
    EXPECT_EQ(splash().playButton->isEnabled(), GetParam().selection >= 0);
    EXPECT_EQ(splash().playDisabledButton->isVisibleTo(&splash()), GetParam().selection < 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, SplashStoredTest,
                         testing::Values(StoredCase{"1", "1", 1, false}, StoredCase{"2", "0", 2, true},
                                         StoredCase{"-1", "0", -1, false}, StoredCase{"3", "0", -1, false},
                                         StoredCase{"sound", "0", -1, false}));

TEST_F(SplashTest, EscapeEndsTheProgramAndWritesNothing) {
    storeSetting(setting::SoundMode.key, "1");
    storeSetting(setting::SplashScreen.key, "1");
    start();
    mainWindow().activated();
    choose(kNoSound);
    splash().showAtStartBox->setChecked(false);
    keyOnList(Qt::Key_Escape);

    EXPECT_TRUE(program().desktop.terminationRequested());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "1");
    EXPECT_EQ(storedSetting(setting::SplashScreen.key), "1");
    EXPECT_EQ(litSegments(), 0);
    EXPECT_EQ(mainWindow().pos(), parkedPosition(screenSize()));
}

TEST_F(SplashTest, EscapeInTheOpenDriverListClosesTheListOnly) {
    storeSetting(setting::SoundMode.key, "1");
    start();
    mainWindow().activated();
    activate(splash());
    choose(kNoSound);
    typeKeyInOpenList(*splash().soundList, Qt::Key_Escape);

    EXPECT_FALSE(splash().soundList->view()->isVisible());
    EXPECT_FALSE(program().desktop.terminationRequested());
    EXPECT_TRUE(splash().isVisible());
    EXPECT_EQ(splash().soundList->currentIndex(), kNoSound);
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "1");

    // With the list closed again, Esc ends the program as before.
    keyOnList(Qt::Key_Escape);
    EXPECT_TRUE(program().desktop.terminationRequested());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "1");
    EXPECT_EQ(litSegments(), 0);
}

TEST_F(SplashTest, AWindowManagerCloseEndsTheProgramLikeEscape) {
    storeSetting(setting::SoundMode.key, "0");
    start();
    mainWindow().activated();
    choose(kNoSound);
    splash().close();
    EXPECT_TRUE(program().desktop.terminationRequested());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), "0");
    EXPECT_EQ(storedSetting(setting::SplashScreen.key), std::nullopt);
    EXPECT_EQ(litSegments(), 0);
}

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    bool plays;
};

class SplashKeyTest : public SplashTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SplashKeyTest, EnterAndTheMainKeyboardOnePlay) {
    start();
    mainWindow().activated();
    choose(kNoSound);
    keyOnList(GetParam().qtKey, GetParam().modifiers);
    EXPECT_EQ(!splash().isVisible(), GetParam().plays) << GetParam().name;
    EXPECT_EQ(storedSetting(setting::SoundMode.key).has_value(), GetParam().plays) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Keys, SplashKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, true},
                                         KeyCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                                         KeyCase{"1", Qt::Key_1, Qt::NoModifier, true},
                                         KeyCase{"keypad 1", Qt::Key_1, Qt::KeypadModifier, false},
                                         KeyCase{"2", Qt::Key_2, Qt::NoModifier, false},
                                         KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, false}));

TEST_F(SplashTest, LinksOpenTheirAddressesAndTheDialogStays) {
    start();
    mainWindow().activated();
    click(*splash().websiteLink);
    click(*splash().emailLink);
    click(*splash().donateButton, {50, 15});
    ASSERT_EQ(opened.urls.size(), 3u);
    EXPECT_EQ(opened.texts()[0], "https://www.example.org/brelko/index.html");
    EXPECT_EQ(opened.texts()[1], "mailto:team@example.org");
    EXPECT_EQ(opened.texts()[2], "https://donate.example.net/brelko");
    EXPECT_TRUE(splash().isVisible());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), std::nullopt);
}

TEST_F(SplashTest, AClickOnTheGreyButtonDoesNothing) {
    start();
    mainWindow().activated();
    click(*splash().playDisabledButton, {50, 15});
    click(*splash().playButton, {50, 15});
    EXPECT_TRUE(splash().isVisible());
    EXPECT_EQ(storedSetting(setting::SoundMode.key), std::nullopt);
}

} // namespace
} // namespace brelko::test
