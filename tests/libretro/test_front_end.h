#pragma once

#include "libretro/libretro_api.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brelko::test {

// A small libretro front end in the test's process: it opens the built core as RetroArch does, answers
// its environment calls, hands it the input a test sets and keeps what it sends: the picture on the
// screen (a duplicated frame leaves it), the frames sent, the sound's batches.
class TestFrontEnd {
public:
    // Opens the core and calls retro_init; the settings go to a fresh save folder of its own.
    TestFrontEnd();
    // retro_unload_game (when loaded) and retro_deinit.
    ~TestFrontEnd();
    TestFrontEnd(const TestFrontEnd&) = delete;
    TestFrontEnd& operator=(const TestFrontEnd&) = delete;

    // retro_load_game without content, or with the file as content.
    bool load(const std::optional<std::filesystem::path>& content = std::nullopt);
    retro_system_av_info avInfo() const;

    // One frame of usec microseconds: the frame-time callback, then retro_run.
    void frame(std::int64_t usec = 16'667);
    void frames(int count, std::int64_t usec = 16'667);

    std::vector<std::uint8_t> serialize() const;
    bool unserialize(const std::vector<std::uint8_t>& state) const;
    std::uint8_t* saveMemory(std::size_t& size) const;

    // Input for the next frames.
    std::array<bool, 16> pad{};
    std::array<std::int16_t, 2> stickY{};
    struct Pointer {
        std::int16_t x = 0;
        std::int16_t y = 0;
        bool pressed = false;
    };
    std::vector<Pointer> pointers;
    std::map<unsigned, bool> keys;
    // Whether the next frames' video is shown, as run-ahead hides the frames it runs ahead.
    bool videoShown = true;
    // The core options' values by key; a change is announced at the next frame.
    void setOption(const std::string& key, const std::string& value);

    // What the core sent.
    struct Screen {
        unsigned width = 0;
        unsigned height = 0;
        std::vector<std::uint32_t> pixels;
        bool operator==(const Screen&) const = default;
    };
    Screen screen;
    int framesSent = 0;
    int framesDuplicated = 0;
    std::vector<std::size_t> batchFrames; // the frames of each batch of the last frame()
    std::vector<std::int16_t> sound;      // every sample sent, interleaved stereo
    std::optional<retro_pixel_format> pixelFormat;
    bool frameTimeAsked = false;
    std::vector<std::string> descriptors;
    std::map<std::string, std::string> optionsDeclared;
    std::vector<std::string> messages;
    bool supportsNoGame = false;

    const std::filesystem::path& saveFolder() const { return saveFolder_; }
    static std::filesystem::path corePath();

private:
    static TestFrontEnd* current;
    static bool environment(unsigned command, void* data);
    static void video(const void* data, unsigned width, unsigned height, std::size_t pitch);
    static std::size_t audioBatch(const std::int16_t* data, std::size_t frames);
    static void inputPoll() {}
    static std::int16_t inputState(unsigned port, unsigned device, unsigned index, unsigned id);

    struct Core;
    Core* core_;
    bool loaded_ = false;
    std::filesystem::path saveFolder_;
    std::string saveFolderText_;
    std::string corePathText_;
    std::map<std::string, std::string> options_;
    bool optionsChanged_ = false;
    retro_frame_time_callback frameTime_{};
};

} // namespace brelko::test
