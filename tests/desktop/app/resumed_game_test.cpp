#include "desktop/app/context_menu.h"
#include "desktop/app/left_game_file.h"
#include "desktop/app/main_window.h"
#include "desktop/app/notice.h"
#include "desktop/app/program_windows.h"
#include "desktop/app/window_notices.h"
#include "host/resume_file.h"
#include "platform/settings_location.h"
#include "tests/desktop/app/skin_test.h"
#include "tests/support/special_files.h"

#include <QAction>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <utime.h>

namespace brelko {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs of the whole program over a small windowed skin, one after another, sharing the settings home.
class ResumedGameTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        makeSkin(test::TestSkin(60, 40)
                     .set("VideoMode", "TranspColor", "$00ff00ff")
                     .image(1, {0, 0, 60, 40}, "body.png")
                     .image(18, {22, 14, 6, 4}, "game_a.png")
                     .picture("Skin/body.png", {60, 40}, Qt::gray)
                     .picture("Skin/game_a.png", {6, 4}, Qt::black));
    }

    void SetUp() override {
        SkinTest::SetUp();
        fs::remove(kept());
        storeSplashSkipped();
        test::storeSetting(setting::FullscreenMode.key, "0");
        start();
    }

    void TearDown() override {
        windows.reset();
        program.reset();
        fs::remove(kept());
        SkinTest::TearDown();
    }

    static fs::path kept() { return fs::path(settingsFilePath()).replace_extension(".game"); }

    void start() {
        program = std::make_unique<Program>();
        program->paths.configPath = configPath().toStdString();
        windows = std::make_unique<ProgramWindows>(*program);
        mainWindow = windows->mainWindow.get();
    }

    // The window manager closes the window, and the run ends; the next run starts.
    void restart() {
        mainWindow->close();
        windows.reset();
        program.reset();
        start();
    }

    void key(int qtKey, QEvent::Type type = QEvent::KeyPress) {
        QKeyEvent event(type, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow, &event);
    }

    // The event loop once it has nothing left to do, as the pause's notice waits for.
    static void idle() {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The short notice below the LCD, empty while none shows.
    QString notice() {
        const Notice& shown = mainWindow->notices().notice();
        return shown.isVisibleTo(mainWindow) ? shown.text() : QString();
    }

    // The Pause item as the context menu shows it once opened.
    QAction* pauseItem() {
        ContextMenu& menu = mainWindow->contextMenu();
        menu.beforeOpen();
        menu.opening();
        for (QAction* item : menu.gameMenuItems) {
            if (item->text().endsWith("\tPause")) {
                return item;
            }
        }
        return nullptr;
    }

    // Game A, its ready time over, a few items on their way.
    void startGameA() {
        // The first press leaves the all-segments display for the clock, the second starts the game.
        for (int press = 0; press < 2; ++press) {
            key(Qt::Key_1);
            key(Qt::Key_1, QEvent::KeyRelease);
        }
        ASSERT_EQ(program->handheld.state().currentMode, ModeGameAReady);
        program->handheld.setMode(ModeGameA);
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* mainWindow = nullptr;
};

TEST_F(ResumedGameTest, AGameLeftByClosingTheWindowIsKeptForTheOwnerAlone) {
    startGameA();
    const std::vector<std::uint8_t> before = program->handheld.saveState();
    restart();
    struct stat status {};
    ASSERT_EQ(::stat(kept().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    const std::string text = contentOf(kept());
    const resume_file::Decoded decoded = resume_file::decode(bytesOf(text), std::time(nullptr), kVersion);
    ASSERT_EQ(decoded.verdict, resume_file::Verdict::Taken);
    // The game as it stood, paused.
    program->handheld.restoreState(decoded.state);
    EXPECT_EQ(program->handheld.state().currentMode, ModeGameA);
    EXPECT_TRUE(program->handheld.paused());
    EXPECT_NE(decoded.state, before);
}

struct WayBack {
    const char* name;
    void (*take)(ResumedGameTest&);
};

class ResumedGameWayTest : public ResumedGameTest, public testing::WithParamInterface<WayBack> {
public:
    using ResumedGameTest::key;
    using ResumedGameTest::pauseItem;
};

TEST_P(ResumedGameWayTest, TheNextStartOffersTheGameAndTakesItBackPaused) {
    startGameA();
    // Paused first, so that what is kept no longer moves with the time.
    key(Qt::Key_Pause);
    const HandheldState& state = program->handheld.state();
    const TimerState tick = state.tickTimer->saved();
    const auto lanes = state.itemLanes.lanes;
    const int heroColumn = state.heroColumn;
    ASSERT_TRUE(tick.enabled);
    restart();
    // The start-up ran as always: the device shows every segment, and the game waits.
    EXPECT_EQ(program->handheld.state().currentMode, ModeAllSegments);
    EXPECT_TRUE(program->leftGame.offered());
    EXPECT_EQ(notice(), "Press Pause to resume the game you left");
    QAction* item = pauseItem();
    EXPECT_EQ(item->text(), "Resume game\tPause");
    EXPECT_EQ(item->data().toString(), "Resume game");
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isCheckable());

    GetParam().take(*this);
    EXPECT_EQ(program->handheld.state().currentMode, ModeGameA);
    EXPECT_EQ(program->handheld.state().tickTimer->saved(), tick);
    EXPECT_EQ(program->handheld.state().itemLanes.lanes, lanes);
    EXPECT_EQ(program->handheld.state().heroColumn, heroColumn);
    EXPECT_TRUE(program->handheld.paused());
    EXPECT_FALSE(program->leftGame.offered());
    EXPECT_FALSE(fs::exists(kept()));
    // Once the events of the moment are handled, the pause's notice takes its place.
    idle();
    EXPECT_EQ(notice(), "Paused - press any button to go on");
    item = pauseItem();
    EXPECT_EQ(item->text(), "Pause\tPause");
    EXPECT_TRUE(item->isChecked());

    // Any button goes on.
    key(Qt::Key_Q);
    key(Qt::Key_Q, QEvent::KeyRelease);
    EXPECT_FALSE(program->handheld.paused());
    idle();
    EXPECT_EQ(notice(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ResumedGameWayTest,
    testing::Values(
        WayBack{"PauseKey",
                [](ResumedGameTest& t) { static_cast<ResumedGameWayTest&>(t).key(Qt::Key_Pause); }},
        WayBack{"MenuItem",
                [](ResumedGameTest& t) { static_cast<ResumedGameWayTest&>(t).pauseItem()->trigger(); }}),
    [](const testing::TestParamInfo<WayBack>& info) { return info.param.name; });

TEST_F(ResumedGameTest, ANewGameDiscardsTheOneLeftAndResumeGamesOffKeepsNone) {
    startGameA();
    restart();
    ASSERT_TRUE(program->leftGame.offered());
    // The clock's modes keep it; Game B's button starts a new game.
    for (const int clockKey : {Qt::Key_2, Qt::Key_3}) {
        key(clockKey);
        key(clockKey, QEvent::KeyRelease);
    }
    EXPECT_TRUE(fs::exists(kept()));
    key(Qt::Key_2);
    EXPECT_FALSE(program->leftGame.offered());
    EXPECT_FALSE(fs::exists(kept()));
    EXPECT_EQ(notice(), "");
    // The Pause key pauses the new game, not an old one.
    key(Qt::Key_Pause);
    EXPECT_EQ(program->handheld.state().currentMode, ModeGameBReady);
    EXPECT_TRUE(program->handheld.paused());
    EXPECT_EQ(pauseItem()->text(), "Pause\tPause");

    program->settings.write(setting::ResumeGames, false);
    restart();
    EXPECT_FALSE(fs::exists(kept()));
    EXPECT_FALSE(program->leftGame.offered());
}

// The file itself, at a place of the test's own.
class LeftGameFileTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("left-game-" + std::to_string(::getpid()));
    fs::path path = folder / "Brelko50.game";
    LeftGameFile file{path};
};

TEST_F(LeftGameFileTest, AWriteReplacesTheFileWholeAndLeavesNothingElse) {
    ASSERT_FALSE(file.read(100).has_value());
    EXPECT_EQ(file.write(bytesOf("first")), std::nullopt);
    EXPECT_EQ(file.write(bytesOf("second")), std::nullopt);
    EXPECT_EQ(file.read(100), bytesOf("second"));
    EXPECT_EQ(file.read(3), bytesOf("sec"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    file.remove();
    EXPECT_FALSE(fs::exists(path));
    // A folder made on the way.
    LeftGameFile deeper(folder / "a" / "b" / "Brelko50.game");
    EXPECT_EQ(deeper.write(bytesOf("x")), std::nullopt);
    EXPECT_EQ(deeper.read(10), bytesOf("x"));
}

TEST_F(LeftGameFileTest, ALinkIsReadThroughButReplacedAndRemovedItself) {
    const fs::path target = folder / "elsewhere";
    std::ofstream(target) << "theirs";
    fs::create_symlink(target, path);
    EXPECT_EQ(file.read(100), bytesOf("theirs"));
    file.remove();
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(contentOf(target), "theirs");
    fs::create_symlink(target, path);
    EXPECT_EQ(file.write(bytesOf("ours")), std::nullopt);
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(contentOf(target), "theirs");
    EXPECT_EQ(contentOf(path), "ours");
}

TEST_F(LeftGameFileTest, NothingElseStandingAtItsPlaceIsReadWrittenOrRemoved) {
    struct Case {
        const char* name;
        bool (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"folder", [](const fs::path& at) { return fs::create_directory(at); }},
        {"FIFO", test::makeFifo},
        {"socket", test::makeSocket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(path));
        EXPECT_FALSE(file.read(100).has_value());
        EXPECT_EQ(file.write(bytesOf("x")), "something other than a file stands there");
        file.remove();
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        fs::remove(path);
    }
}

TEST_F(LeftGameFileTest, AWriteKilledMidwayLeavesATemporaryFileRemovedOnceAMinuteOld) {
    const fs::path fresh = folder / "Brelko50.game.a1B2c3";
    const fs::path old = folder / "Brelko50.game.x9Y8z7";
    std::ofstream(fresh) << "half";
    std::ofstream(old) << "half";
    const utimbuf longAgo{std::time(nullptr) - 120, std::time(nullptr) - 120};
    ASSERT_EQ(::utime(old.c_str(), &longAgo), 0);
    file.read(100);
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(old));
}

} // namespace
} // namespace brelko
