#pragma once

#include "display/face.h"
#include "display/window_frame.h"
#include "game/controller_input.h"
#include "game/handheld.h"
#include "host/face_composer.h"
#include "host/manual_clock.h"
#include "libretro/file_picture_loader.h"
#include "libretro/frame_canvas.h"
#include "libretro/retro_desktop.h"
#include "libretro/retro_keys.h"
#include "libretro/sample_mixer.h"
#include "libretro/save_folder_store.h"
#include "platform/local_time.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sound/sound_output.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace brelko {

// The front end's input as the core reads it: the libretro input-state call.
using InputState = std::function<std::int16_t(unsigned port, unsigned device, unsigned index, unsigned id)>;

// One skin played in a libretro front end: the handheld with its services, its face composed into a frame
// at the skin's size, its sound mixed at the samples' rate, its settings in the front end's save folder,
// and time from the front end's frames. Every frame reads the input, runs the timers up to the frame's
// end on the desktop's timer rules, and gives the frame's sound and, when the face changed, its picture.
class CoreSession {
public:
    struct Folders {
        std::filesystem::path data; // the skin's folder, holding Config.ini
        std::filesystem::path save; // where the settings file lives
        std::filesystem::path lend; // the default skin's folder, whose Sound/ lends missing samples
    };

    // The skin laid out, the handheld started up with every segment lit, the sound opened. Errors go to
    // the desktop's error; nothing when the skin or its sound cannot be loaded.
    static std::unique_ptr<CoreSession> open(const Folders& folders, RetroDesktop& desktop);
    ~CoreSession();
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }
    int sampleRate() const { return mixer_.mixRate(); }

    // The sound options, kept in the settings as the desktop keeps them.
    void setVolume(int percent);
    void setMuted(bool muted);

    // One frame of usec microseconds: the input read, the timers run to the frame's end, the frame's
    // sound mixed into audio (interleaved stereo). True when the face changed, so canvas() holds a new
    // picture to send; false when the last one still stands.
    bool runFrame(const InputState& input, std::int64_t usec, std::vector<std::int16_t>& audio);
    const FrameCanvas& canvas() const { return canvas_; }

    // The high scores as the front end's save memory: Game A's and Game B's, little-endian 32 bits each.
    // What the front end writes there from its own save is taken at the next frame, the higher score
    // staying.
    static constexpr std::size_t kSaveMemorySize = 8;
    std::uint8_t* saveMemory() { return saveMemory_.data(); }

    // The whole state, the handheld's and the front end's input and sound, in stateSize() bytes; a block
    // that is not whole and undamaged is refused without a change.
    std::size_t stateSize() const;
    bool saveState(std::span<std::uint8_t> out) const;
    bool restoreState(std::span<const std::uint8_t> in);

    // The handheld, for the test front end's checks.
    const Handheld& handheld() const { return handheld_; }

    static constexpr std::size_t kPointers = 4;

private:
    explicit CoreSession(const Folders& folders, RetroDesktop& desktop);
    bool load();
    void readPad(const InputState& input);
    void readPointers(const InputState& input);
    void readKeys(const InputState& input);
    void pressChanged();
    void takeSaveMemory();
    void writeSaveMemory();

    // What the skin loader sets on the window: its size and colours go to the composer and the canvas.
    class Window : public WindowFrame {
    public:
        explicit Window(CoreSession& session) : session_(session) {}
        int screenWidth() const override { return session_.canvas_.width(); }
        int screenHeight() const override { return session_.canvas_.height(); }
        int zoom() const override { return 100; }
        void applyLayout(const SkinLayout& layout) override;

    private:
        CoreSession& session_;
    };

    Folders folders_;
    RetroDesktop& desktop_;
    ManualClock clock_;
    SaveFolderStore store_;
    Settings settings_{store_};
    SampleMixer mixer_;
    SoundOutput sound_{mixer_, settings_, desktop_, clock_};
    SeededRandom random_;
    SystemLocalTime localTime_;
    FilePictureLoader pictures_;
    Face face_;
    FrameCanvas canvas_;
    FaceComposer composer_{face_};
    Window window_{*this};
    Handheld handheld_{face_, clock_, settings_, sound_, random_, localTime_};
    ControllerInput pad_;

    // What the handheld has been told is held, and what holds it: the pad, and each pointer the button
    // its press began on (a press captures the pointer, as the mouse on the desktop), -1 for none.
    std::array<bool, 7> held_{};
    std::array<bool, 7> padHeld_{};
    std::array<std::int8_t, kPointers> pointerHolds_{};
    std::array<bool, kPointers> pointerDown_{};
    std::array<bool, kRetroKeyCount> keysDown_{};
    // The microseconds not yet run as a whole millisecond, and the sound frames' share not yet mixed, in
    // millionths of a frame.
    std::int64_t usecCarry_ = 0;
    std::int64_t audioCarry_ = 0;
    // The high scores as the settings held them when last read or written.
    std::int32_t storedA_ = 0;
    std::int32_t storedB_ = 0;
    std::array<std::uint8_t, kSaveMemorySize> saveMemory_{};
    std::array<std::uint8_t, kSaveMemorySize> saveMemoryWritten_{};
};

} // namespace brelko
