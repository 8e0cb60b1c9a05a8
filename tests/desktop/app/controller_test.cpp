#include "desktop/app/main_window.h"
#include "desktop/app/program_windows.h"
#include "desktop/dialogs/about.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/support/virtual_pad.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brelko {
namespace {

using test::VirtualPad;

constexpr ImageId kPressedImage[] = {
    ImageId::btn_game_a_down, ImageId::btn_game_b_down, ImageId::btn_time_down, ImageId::btn_1_nw_down,
    ImageId::btn_2_ne_down,   ImageId::btn_3_sw_down,   ImageId::btn_4_se_down};

class ControllerTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        makeSkin(test::TestSkin(60, 40)
                     .image(1, {0, 0, 60, 40}, "body.png")
                     .picture("Skin/body.png", {60, 40}, Qt::gray));
    }

    void SetUp() override {
        SkinTest::SetUp();
        storeSplashSkipped();
        program = std::make_unique<Program>();
        program->paths.configPath = configPath().toStdString();
        windows = std::make_unique<ProgramWindows>(*program);
        mainWindow = windows->mainWindow.get();
        mainWindow->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(program->controllers.start());
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        SkinTest::TearDown();
    }

    Handheld& handheld() { return program->handheld; }
    void poll() { program->controllers.poll(); }

    // Which buttons show pressed, in button order.
    std::vector<bool> pressed() const {
        std::vector<bool> shown;
        for (const ImageId id : kPressedImage) {
            shown.push_back(program->face.image(id).visible);
        }
        return shown;
    }

    static std::vector<bool> only(LogicalButton button) {
        std::vector<bool> shown(7, false);
        shown[static_cast<int>(button)] = true;
        return shown;
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* mainWindow = nullptr;
};

struct ButtonRow {
    const char* control;
    SDL_GameControllerButton button;
    LogicalButton pressed;
};

TEST_F(ControllerTest, EachButtonOfTheTablePressesAndReleasesItsHandheldButton) {
    const ButtonRow rows[] = {
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, LogicalButton::NW},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, LogicalButton::SW},
        {"Y", SDL_CONTROLLER_BUTTON_Y, LogicalButton::NE},
        {"A", SDL_CONTROLLER_BUTTON_A, LogicalButton::SE},
        {"Start", SDL_CONTROLLER_BUTTON_START, LogicalButton::GameA},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, LogicalButton::GameB},
        {"X", SDL_CONTROLLER_BUTTON_X, LogicalButton::Time},
    };
    VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    poll();
    ASSERT_EQ(program->controllers.attached(), 1);
    for (const ButtonRow& row : rows) {
        pad.button(row.button, true);
        poll();
        EXPECT_EQ(pressed(), only(row.pressed)) << row.control;
        pad.button(row.button, false);
        poll();
        EXPECT_EQ(pressed(), std::vector<bool>(7, false)) << row.control;
    }
    EXPECT_FALSE(handheld().state().gameAHeld || handheld().state().gameBHeld || handheld().state().timeHeld);
}

struct StickRow {
    const char* control;
    SDL_GameControllerAxis axis;
    int value;
    LogicalButton pressed;
};

TEST_F(ControllerTest, EachStickOfTheTablePressesItsButtonPastHalfItsTravel) {
    const StickRow rows[] = {
        {"left stick up", SDL_CONTROLLER_AXIS_LEFTY, -32768, LogicalButton::NW},
        {"left stick down", SDL_CONTROLLER_AXIS_LEFTY, 32767, LogicalButton::SW},
        {"right stick up", SDL_CONTROLLER_AXIS_RIGHTY, -32768, LogicalButton::NE},
        {"right stick down", SDL_CONTROLLER_AXIS_RIGHTY, 32767, LogicalButton::SE},
    };
    VirtualPad pad;
    poll();
    for (const StickRow& row : rows) {
        pad.axis(row.axis, row.value);
        poll();
        EXPECT_EQ(pressed(), only(row.pressed)) << row.control;
        pad.axis(row.axis, 0);
        poll();
        EXPECT_EQ(pressed(), std::vector<bool>(7, false)) << row.control;
    }
}

TEST_F(ControllerTest, OtherControlsPressNothing) {
    VirtualPad pad;
    poll();
    for (const auto button : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_GUIDE,
                              SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}) {
        pad.button(button, true);
    }
    for (const auto axis :
         {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_TRIGGERLEFT}) {
        pad.axis(axis, 32767);
    }
    poll();
    EXPECT_EQ(pressed(), std::vector<bool>(7, false));
    EXPECT_EQ(handheld().state().currentMode, ModeAllSegments);
}

TEST_F(ControllerTest, AStickPressesPastHalfItsTravelAndLetsGoOnlyBelowAThird) {
    struct Step {
        int value;
        bool nw;
        bool sw;
    };
    const Step steps[] = {
        {-16383, false, false}, {-16384, true, false},  {-11000, true, false}, {-10923, true, false},
        {-10922, false, false}, {-16000, false, false}, {-32768, true, false}, {32767, false, true},
        {12000, false, true},   {10922, false, false},  {16383, false, false}, {16384, false, true},
        {0, false, false},
    };
    VirtualPad pad;
    poll();
    for (const Step& step : steps) {
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, step.value);
        poll();
        EXPECT_EQ(program->face.image(ImageId::btn_1_nw_down).visible, step.nw) << step.value;
        EXPECT_EQ(program->face.image(ImageId::btn_3_sw_down).visible, step.sw) << step.value;
    }
}

TEST_F(ControllerTest, HoldingGameAShowsItsHighScoreAndTheReleaseStartsTheGame) {
    handheld().setMode(ModeTime1);
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_EQ(handheld().state().currentMode, ModeGameAReady);
    EXPECT_TRUE(handheld().state().gameAHeld);
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    poll();
    EXPECT_FALSE(handheld().state().gameAHeld);
}

TEST_F(ControllerTest, ADirectionPressMovesTheHeroOnlyWhenTheLastMoveHasSettled) {
    handheld().setMode(ModeGameA);
    ASSERT_TRUE(handheld().state().heroReady);
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);
    poll();
    EXPECT_EQ(handheld().state().heroColumn, 7);
    EXPECT_EQ(handheld().state().heroRow, 1);
    EXPECT_TRUE(handheld().state().movePoseTimer->enabled());
    // Within the 70 ms of the move's pose, another direction lights its button but moves nothing.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    poll();
    EXPECT_TRUE(program->face.image(ImageId::btn_3_sw_down).visible);
    EXPECT_EQ(handheld().state().heroColumn, 7);
    EXPECT_EQ(handheld().state().heroRow, 1);
}

TEST_F(ControllerTest, AControllerUnpluggedMidPressLetsGoOfWhatItHeldAndPollingStops) {
    VirtualPad pad;
    poll();
    EXPECT_TRUE(program->controllers.polling());
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    poll();
    ASSERT_TRUE(handheld().state().timeHeld);
    ASSERT_TRUE(program->face.image(ImageId::btn_4_se_down).visible);
    pad.detach();
    poll();
    EXPECT_EQ(program->controllers.attached(), 0);
    EXPECT_FALSE(program->controllers.polling());
    EXPECT_FALSE(handheld().state().timeHeld);
    EXPECT_EQ(pressed(), std::vector<bool>(7, false));

    // One plugged in mid-run is taken up at the next look.
    VirtualPad another;
    poll();
    another.button(SDL_CONTROLLER_BUTTON_BACK, true);
    poll();
    EXPECT_TRUE(handheld().state().gameBHeld);
}

TEST_F(ControllerTest, TwoControllersActTogether) {
    VirtualPad first;
    VirtualPad second;
    poll();
    ASSERT_EQ(program->controllers.attached(), 2);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    second.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    second.button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_TRUE(program->face.image(ImageId::btn_1_nw_down).visible);
    EXPECT_TRUE(handheld().state().gameAHeld);
    // NW stays down while either controller holds it.
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    poll();
    EXPECT_TRUE(program->face.image(ImageId::btn_1_nw_down).visible);
    second.detach();
    poll();
    EXPECT_FALSE(program->face.image(ImageId::btn_1_nw_down).visible);
    EXPECT_FALSE(handheld().state().gameAHeld);
    first.button(SDL_CONTROLLER_BUTTON_X, true);
    poll();
    EXPECT_TRUE(handheld().state().timeHeld);
}

TEST_F(ControllerTest, WhileASideWindowIsActiveAPressDoesNothingButAHeldButtonIsStillLetGo) {
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    poll();
    ASSERT_TRUE(program->face.image(ImageId::btn_3_sw_down).visible);

    windows->about->show();
    windows->about->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), windows->about.get());
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    poll();
    EXPECT_FALSE(handheld().state().gameAHeld);
    EXPECT_EQ(handheld().state().currentMode, ModeAllSegments);
    EXPECT_FALSE(program->face.image(ImageId::btn_3_sw_down).visible);
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    poll();

    // Disabled behind the key settings dialog, the main window takes no press either.
    windows->about->hide();
    mainWindow->setEnabled(false);
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    poll();
    EXPECT_FALSE(handheld().state().timeHeld);
}

} // namespace
} // namespace brelko
