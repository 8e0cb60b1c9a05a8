#include "display/segments.h"
#include "display/skin_loader.h"
#include "game/saved_state.h"
#include "host/face_composer.h"
#include "libretro/file_picture_loader.h"
#include "libretro/frame_canvas.h"
#include "platform/settings_text.h"
#include "platform/state_bytes.h"
#include "settings/stored_settings.h"
#include "tests/libretro/test_front_end.h"
#include "tests/support/recording_desktop.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace brelko {
namespace {

using test::TestFrontEnd;
using Screen = TestFrontEnd::Screen;

// The core's state block: its magic and version, then the handheld's own block.
constexpr std::size_t kHandheldAt = 12;

std::filesystem::path runFolder() {
    return TestFrontEnd::corePath().parent_path();
}

// The default skin laid out as the core lays it out, for where its images lie and how its face looks.
struct SkinFace : WindowFrame {
    SkinFace() {
        std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(runFolder());
        test::RecordingDesktop desktop;
        loadGameSkin({(runFolder() / "Config.ini").string()}, false, face, *this, pictures, desktop);
        std::filesystem::current_path(previous);
    }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    int zoom() const override { return 100; }
    void applyLayout(const SkinLayout& layout) override {
        width = layout.width;
        height = layout.height;
        colours = {layout.background, layout.transparentColor, layout.transparent};
    }

    // The whole face composed at once.
    Screen composed() const {
        FrameCanvas canvas;
        canvas.resize(width, height);
        composeArea(face, colours, {0, 0, width, height}, canvas);
        Screen screen{static_cast<unsigned>(width), static_cast<unsigned>(height), {}};
        screen.pixels.assign(canvas.pixels(), canvas.pixels() + static_cast<std::size_t>(width) * height);
        return screen;
    }

    const Rect& rect(ImageId id) const { return face.image(id).rect; }

    FilePictureLoader pictures;
    Face face;
    FaceColours colours;
    int width = 0;
    int height = 0;
};

const SkinFace& skin() {
    static const SkinFace face;
    return face;
}

// The pointer's coordinate, -0x7fff to 0x7fff across the frame, of the middle of pixel x.
std::int16_t pointerAt(int x, int size) {
    return static_cast<std::int16_t>((2 * x + 1) * 0xFFFF / (2 * size) - 0x7FFF);
}

TestFrontEnd::Pointer pointerOn(const Rect& rect, bool pressed = true) {
    return {pointerAt(rect.left + rect.width / 2, skin().width),
            pointerAt(rect.top + rect.height / 2, skin().height), pressed};
}

// The screen's pixels by their checksum, so a long run keeps one number a frame.
std::size_t digest(const Screen& screen) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(screen.pixels.data()), screen.pixels.size() * 4));
}

bool sameIn(const Screen& a, const Screen& b, const Rect& rect) {
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * a.width + static_cast<std::size_t>(x);
            if (a.pixels[i] != b.pixels[i]) {
                return false;
            }
        }
    }
    return true;
}

// The handheld's part of the core's state block.
SavedState handheldIn(const std::vector<std::uint8_t>& state) {
    const std::span<const std::uint8_t> block =
        std::span(state).subspan(kHandheldAt, SavedState::encodedSize());
    std::optional<SavedState> decoded = SavedState::decode(block);
    if (!decoded) {
        throw std::runtime_error("the core's state holds no handheld");
    }
    return *decoded;
}

GameMode modeOf(const TestFrontEnd& core) {
    return static_cast<GameMode>(handheldIn(core.serialize()).mode);
}

// The state with the handheld's part replaced, its checksum made right.
std::vector<std::uint8_t> withHandheld(std::vector<std::uint8_t> state, const SavedState& handheld) {
    const std::vector<std::uint8_t> block = handheld.encode();
    std::copy(block.begin(), block.end(), state.begin() + kHandheldAt);
    const std::uint32_t crc = crc32(std::span(state).first(state.size() - 4));
    for (int i = 0; i < 4; ++i) {
        state[state.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return state;
}

// The random source of a loaded core set to a seed of the test's, through its state.
void seed(TestFrontEnd& core, std::uint64_t seed) {
    SavedState handheld = handheldIn(core.serialize());
    handheld.random = {seed, seed * 3 + 1, seed * 5 + 2, seed * 7 + 3};
    ASSERT_TRUE(core.unserialize(withHandheld(core.serialize(), handheld)));
}

std::optional<std::string> storedSetting(const TestFrontEnd& core, const std::string& name) {
    std::ifstream in(core.saveFolder() / "Brelko50.conf");
    std::stringstream text;
    text << in.rdbuf();
    return settingsValue(text.str(), name);
}

// A press of a RetroPad button for one frame, then its release for one.
void tap(TestFrontEnd& core, unsigned id) {
    core.pad[id] = true;
    core.frame();
    core.pad[id] = false;
    core.frame();
}

TEST(LibretroCore, TellsTheFrontEndWhatItTakesAndGives) {
    TestFrontEnd core;
    EXPECT_TRUE(core.supportsNoGame);
    EXPECT_TRUE(core.optionsDeclared.contains("brelko_volume"));
    EXPECT_TRUE(core.optionsDeclared.contains("brelko_mute"));
    ASSERT_TRUE(core.load());
    EXPECT_EQ(core.pixelFormat, RETRO_PIXEL_FORMAT_XRGB8888);
    EXPECT_TRUE(core.frameTimeAsked);
    for (const char* name : {"Game A", "Game B", "Time", "NW (top left)", "NE (top right)",
                             "SW (bottom left)", "SE (bottom right)"}) {
        EXPECT_NE(std::find(core.descriptors.begin(), core.descriptors.end(), name), core.descriptors.end())
            << name;
    }
    const retro_system_av_info info = core.avInfo();
    EXPECT_EQ(info.geometry.base_width, static_cast<unsigned>(skin().width));
    EXPECT_EQ(info.geometry.base_height, static_cast<unsigned>(skin().height));
    EXPECT_FLOAT_EQ(info.geometry.aspect_ratio,
                    static_cast<float>(skin().width) / static_cast<float>(skin().height));
    EXPECT_DOUBLE_EQ(info.timing.fps, 60.0);
    EXPECT_DOUBLE_EQ(info.timing.sample_rate, 22050.0);
}

TEST(LibretroCore, StartsWithEverySegmentLitAndSendsNoFrameWhileNothingChanges) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    ASSERT_EQ(core.framesSent, 1);
    SkinFace lit;
    Segments segments(lit.face);
    segments.tables().build();
    for (int d = 0; d <= 9; ++d) {
        ASSERT_TRUE(lit.face.image(segments.tables().numberGlyphs[d]).picture);
    }
    segments.showAll(true);
    EXPECT_TRUE(core.screen == lit.composed()) << "the start-up frame is the face with every segment lit";
    core.frames(120);
    EXPECT_EQ(core.framesSent, 1);
    EXPECT_EQ(core.framesDuplicated, 120);
}

TEST(LibretroCore, TheClockSendsAFrameOnlyWhenItsColonBlinks) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    tap(core, RETRO_DEVICE_ID_JOYPAD_Y);
    EXPECT_EQ(modeOf(core), ModeTime1);
    const int sent = core.framesSent;
    core.frames(600); // ten seconds
    EXPECT_EQ(core.framesSent - sent, 20) << "two changes a second";
    EXPECT_EQ(core.framesDuplicated, 600 - 20);
}

// Run-ahead runs frames whose video it does not show: a change in one of them comes with the next shown
// frame, though that frame changes nothing itself.
TEST(LibretroCore, AChangeInAHiddenFrameIsSentWithTheNextShownOne) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    const Screen before = core.screen;
    core.videoShown = false;
    core.pad[RETRO_DEVICE_ID_JOYPAD_START] = true;
    core.frame();
    core.videoShown = true;
    const int sent = core.framesSent;
    core.frame();
    EXPECT_EQ(core.framesSent, sent + 1);
    EXPECT_FALSE(sameIn(core.screen, before, skin().rect(ImageId::btn_game_a_down)));
    core.frames(3);
    EXPECT_EQ(core.framesSent, sent + 1) << "and then nothing until the next change";
}

// Each frame runs the timers over its own time, to the millisecond, whatever the frame's length: the
// clock's colon, started 1 ms after TIME 1 is entered and then every 500 ms, changes the face in exactly
// the frames whose span holds one of its firings.
TEST(LibretroCore, TheTimersRunOnTheFrameTimesToTheMillisecond) {
    for (const std::int64_t usec : {16'667, 7'000, 33'333, 250}) {
        SCOPED_TRACE(usec);
        TestFrontEnd core;
        ASSERT_TRUE(core.load());
        std::int64_t elapsed = 0;
        const auto frame = [&] {
            const int sent = core.framesSent;
            core.frame(usec);
            elapsed += usec;
            return core.framesSent > sent;
        };
        frame();
        core.pad[RETRO_DEVICE_ID_JOYPAD_Y] = true;
        const std::int64_t entered = elapsed / 1000;
        // Held on, so its release changes nothing meanwhile.
        frame();
        std::int64_t previousEnd = elapsed / 1000;
        for (int i = 0; i < 2000 * 1000 / usec; ++i) {
            const bool sent = frame();
            const std::int64_t end = elapsed / 1000;
            // The first firing after the frame's start, on the colon's rhythm.
            const std::int64_t first = entered + 1;
            const std::int64_t next =
                previousEnd < first ? first : first + ((previousEnd - first) / 500 + 1) * 500;
            ASSERT_EQ(sent, next <= end) << "frame " << i << " over " << previousEnd << ".." << end << " ms";
            previousEnd = end;
        }
    }
}

TEST(LibretroCore, APadPressLightsItsButtonAndActsAndTheReleaseDarkensIt) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    const Screen before = core.screen;
    const Rect& pressed = skin().rect(ImageId::btn_game_a_down);
    core.pad[RETRO_DEVICE_ID_JOYPAD_START] = true;
    core.frame();
    EXPECT_FALSE(sameIn(core.screen, before, pressed));
    EXPECT_EQ(modeOf(core), ModeTime1);
    core.frames(10);
    core.pad[RETRO_DEVICE_ID_JOYPAD_START] = false;
    core.frame();
    EXPECT_TRUE(sameIn(core.screen, before, pressed));
    // The left stick up is NW, the right one down is SE: each lights its button while past half its travel.
    core.stickY = {-20000, 0};
    core.frame();
    EXPECT_FALSE(sameIn(core.screen, before, skin().rect(ImageId::btn_1_nw_down)));
    core.stickY = {0, 20000};
    core.frame();
    EXPECT_TRUE(sameIn(core.screen, before, skin().rect(ImageId::btn_1_nw_down)));
    EXPECT_FALSE(sameIn(core.screen, before, skin().rect(ImageId::btn_4_se_down)));
}

TEST(LibretroCore, APointerPressesTheButtonItLandsOnUntilItLetsGo) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    const Screen before = core.screen;
    const Rect& pressed = skin().rect(ImageId::btn_time_down);
    // A press on the body presses nothing.
    core.pointers = {pointerOn(skin().rect(ImageId::btn_set_top))};
    core.frames(3);
    EXPECT_EQ(modeOf(core), ModeAllSegments);
    core.pointers = {};
    core.frame();
    core.pointers = {pointerOn(skin().rect(ImageId::btn_time_top))};
    core.frame();
    EXPECT_EQ(modeOf(core), ModeTime1);
    EXPECT_FALSE(sameIn(core.screen, before, pressed));
    // Dragged off the button, the press holds it.
    core.pointers = {pointerOn(skin().rect(ImageId::btn_game_a_top))};
    core.frames(5);
    EXPECT_FALSE(sameIn(core.screen, before, pressed));
    EXPECT_TRUE(sameIn(core.screen, before, skin().rect(ImageId::btn_game_a_down)));
    core.pointers = {};
    core.frame();
    EXPECT_TRUE(sameIn(core.screen, before, pressed));
    EXPECT_EQ(modeOf(core), ModeTime1);
}

TEST(LibretroCore, TheKeyboardPlaysWithTheDesktopsKeys) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    const Screen before = core.screen;
    core.keys[RETROK_0 + 3] = true; // Time
    core.frame();
    EXPECT_EQ(modeOf(core), ModeTime1);
    core.keys[RETROK_0 + 3] = false;
    core.keys[RETROK_LEFT] = true;
    core.keys[RETROK_UP] = true;
    core.frame();
    EXPECT_FALSE(sameIn(core.screen, before, skin().rect(ImageId::btn_1_nw_down))) << "Left with Up is NW";
    core.keys[RETROK_LEFT] = false;
    core.keys[RETROK_UP] = false;
    core.keys[RETROK_a + ('l' - 'a')] = true; // SE
    core.frame();
    EXPECT_TRUE(sameIn(core.screen, before, skin().rect(ImageId::btn_1_nw_down)));
    EXPECT_FALSE(sameIn(core.screen, before, skin().rect(ImageId::btn_4_se_down)));
}

TEST(LibretroCore, EachFramesSoundIsItsTimeAtTheSamplesRate) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    std::int64_t elapsed = 0;
    for (const std::int64_t usec : {16'667, 16'666, 16'667, 10'000, 33'333, 1, 0, 50'000, 999, 16'667}) {
        const std::int64_t due = (elapsed + usec) * 22050 / 1'000'000 - elapsed * 22050 / 1'000'000;
        elapsed += usec;
        core.frame(usec);
        std::size_t sent = 0;
        for (const std::size_t frames : core.batchFrames) {
            sent += frames;
        }
        EXPECT_EQ(sent, static_cast<std::size_t>(due)) << usec << " us";
    }
    EXPECT_EQ(core.sound.size(), static_cast<std::size_t>(elapsed * 22050 / 1'000'000) * 2);
    EXPECT_TRUE(std::all_of(core.sound.begin(), core.sound.end(), [](std::int16_t s) { return s == 0; }))
        << "silence until a sound plays";

    // Game A's ready mode plays the start sound, on both channels alike.
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    core.sound.clear();
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    core.frames(30);
    ASSERT_EQ(modeOf(core), ModeGameAReady);
    EXPECT_TRUE(std::any_of(core.sound.begin(), core.sound.end(), [](std::int16_t s) { return s != 0; }));
    for (std::size_t i = 0; i + 1 < core.sound.size(); i += 2) {
        ASSERT_EQ(core.sound[i], core.sound[i + 1]);
    }
}

TEST(LibretroCore, TheSoundOptionsMuteAndSetTheVolumeAndAreKeptAsSettings) {
    TestFrontEnd core;
    core.setOption("brelko_volume", "35");
    core.setOption("brelko_mute", "enabled");
    ASSERT_TRUE(core.load());
    EXPECT_EQ(storedSetting(core, setting::Volume.key), "35");
    EXPECT_EQ(storedSetting(core, setting::Muted.key), "1");
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    core.frames(30);
    ASSERT_EQ(modeOf(core), ModeGameAReady);
    EXPECT_TRUE(std::all_of(core.sound.begin(), core.sound.end(), [](std::int16_t s) { return s == 0; }));
    core.setOption("brelko_mute", "disabled");
    core.frame();
    EXPECT_EQ(storedSetting(core, setting::Muted.key), "0");
}

// A player who presses a direction every 90 ms of frames and lets go 30 ms later, by the frame number.
void play(TestFrontEnd& core, int frame) {
    constexpr unsigned kDirections[] = {RETRO_DEVICE_ID_JOYPAD_UP, RETRO_DEVICE_ID_JOYPAD_X,
                                        RETRO_DEVICE_ID_JOYPAD_DOWN, RETRO_DEVICE_ID_JOYPAD_B};
    const unsigned direction = kDirections[static_cast<unsigned>(frame / 6 * 2654435761U >> 9) % 4];
    for (const unsigned id : kDirections) {
        core.pad[id] = frame % 6 < 2 && id == direction;
    }
}

// A whole Game A at 60 frames a second from a seed: the screens up to game over and how the game ended.
struct PlayedGame {
    std::vector<std::size_t> screens;
    int score = 0;
    bool played = false;
};

PlayedGame playGameA(std::uint64_t gameSeed) {
    TestFrontEnd core;
    PlayedGame game;
    if (!core.load()) {
        return game;
    }
    core.frame();
    seed(core, gameSeed);
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    tap(core, RETRO_DEVICE_ID_JOYPAD_START);
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
        play(core, frame);
        core.frame();
        game.screens.push_back(digest(core.screen));
        const SavedState state = handheldIn(core.serialize());
        game.played = game.played || state.mode == ModeGameA;
        if (state.mode == ModeGameOver) {
            game.score = state.score;
            std::size_t size = 0;
            const std::uint8_t* memory = core.saveMemory(size);
            EXPECT_EQ(size, 8U);
            const std::int32_t saved = memory[0] | memory[1] << 8 | memory[2] << 16 | memory[3] << 24;
            EXPECT_EQ(saved, game.score) << "the save memory holds the new high score";
            EXPECT_EQ(storedSetting(core, setting::HiScoreA.key), std::to_string(game.score));
            break;
        }
    }
    return game;
}

TEST(LibretroCore, AWholeSeededGameAPlaysToItsEndTheSameEveryTime) {
    const PlayedGame first = playGameA(20240611);
    ASSERT_TRUE(first.played);
    EXPECT_GT(first.score, 0);
    ASSERT_LT(first.screens.size(), std::size_t{60 * 60 * 10}) << "the game ended";
    const PlayedGame second = playGameA(20240611);
    EXPECT_EQ(second.score, first.score);
    EXPECT_TRUE(second.screens == first.screens) << "the same frames, to the pixel";
}

// From a state a few seconds into a game: the next frames, with the player going on.
std::vector<std::size_t> framesFrom(TestFrontEnd& core, int from, int count) {
    std::vector<std::size_t> screens;
    for (int frame = from; frame < from + count; ++frame) {
        play(core, frame);
        core.frame();
        screens.push_back(digest(core.screen));
    }
    return screens;
}

struct MidGame {
    MidGame() {
        EXPECT_TRUE(core.load());
        core.frame();
        tap(core, RETRO_DEVICE_ID_JOYPAD_START);
        tap(core, RETRO_DEVICE_ID_JOYPAD_START);
        framesFrom(core, 0, 400);
        saved = core.serialize();
    }
    TestFrontEnd core;
    std::vector<std::uint8_t> saved;
};

TEST(LibretroCore, AStateTakenBackReplaysTheSameFrames) {
    MidGame game;
    ASSERT_EQ(modeOf(game.core), ModeGameA);
    const std::vector<std::size_t> first = framesFrom(game.core, 400, 900);
    ASSERT_TRUE(game.core.unserialize(game.saved));
    EXPECT_TRUE(framesFrom(game.core, 400, 900) == first);
}

TEST(LibretroCore, DamagedOrCutStatesAreRefusedAndTheGameGoesOn) {
    MidGame game;
    const std::vector<std::size_t> first = framesFrom(game.core, 400, 300);
    const std::vector<std::uint8_t> now = game.core.serialize();
    const std::size_t size = now.size();
    for (const std::size_t at : {std::size_t{0}, std::size_t{9}, kHandheldAt + 40, size - 200, size - 1}) {
        std::vector<std::uint8_t> damaged = game.saved;
        damaged[at] ^= 0x04;
        EXPECT_FALSE(game.core.unserialize(damaged)) << "byte " << at;
    }
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, size - 1}) {
        EXPECT_FALSE(game.core.unserialize(std::vector<std::uint8_t>(
            game.saved.begin(), game.saved.begin() + static_cast<std::ptrdiff_t>(length))))
            << "cut to " << length;
    }
    EXPECT_EQ(game.core.serialize(), now) << "nothing changed";
    const std::vector<std::size_t> after = framesFrom(game.core, 700, 300);
    ASSERT_TRUE(game.core.unserialize(now));
    EXPECT_TRUE(framesFrom(game.core, 700, 300) == after);
    ASSERT_TRUE(game.core.unserialize(game.saved));
    EXPECT_TRUE(framesFrom(game.core, 400, 300) == first);
}

TEST(LibretroCore, TheSaveMemoryBringsAHigherScoreAndKeepsTheHighest) {
    TestFrontEnd core;
    ASSERT_TRUE(core.load());
    core.frame();
    std::size_t size = 0;
    std::uint8_t* memory = core.saveMemory(size);
    ASSERT_EQ(size, 8U);
    EXPECT_TRUE(std::all_of(memory, memory + size, [](std::uint8_t b) { return b == 0; }));
    memory[0] = 0xD2; // 1234 for Game A, as a front end loads it from its save
    memory[1] = 0x04;
    memory[4] = 7; // 7 for Game B
    core.frame();
    EXPECT_EQ(storedSetting(core, setting::HiScoreA.key), "1234");
    EXPECT_EQ(storedSetting(core, setting::HiScoreB.key), "7");
    memory[0] = 5;
    memory[1] = 0;
    core.frame();
    EXPECT_EQ(memory[0], 0xD2) << "a lower score gives way to the stored one";
    EXPECT_EQ(memory[1], 0x04);
    EXPECT_EQ(storedSetting(core, setting::HiScoreA.key), "1234");
}

TEST(LibretroCore, TakesASkinsConfigIniAsContent) {
    {
        TestFrontEnd core;
        ASSERT_TRUE(core.load(runFolder() / "Config.ini"));
        core.frame();
        EXPECT_EQ(core.framesSent, 1);
    }
    TestFrontEnd core;
    EXPECT_FALSE(core.load(std::filesystem::path("/nonexistent/skin/Config.ini")));
    ASSERT_FALSE(core.messages.empty());
    EXPECT_NE(core.messages.front().find("Config.ini"), std::string::npos);
}

} // namespace
} // namespace brelko
