#pragma once

#include "libretro/core_session.h"
#include "libretro/libretro_api.h"
#include "libretro/retro_desktop.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace brelko {

// The callbacks a libretro front end hands the core before and between its calls.
struct FrontEndCallbacks {
    retro_environment_t environment = nullptr;
    retro_video_refresh_t video = nullptr;
    retro_audio_sample_batch_t audioBatch = nullptr;
    retro_input_poll_t inputPoll = nullptr;
    retro_input_state_t inputState = nullptr;
};

// The core between retro_init and retro_deinit: it tells the front end what it needs (XRGB8888 frames,
// no content needed, the frame time, the seven buttons' names, the sound options), plays a session for
// the loaded skin and runs it a frame at a time.
class RetroCore {
public:
    explicit RetroCore(const FrontEndCallbacks& callbacks) : callbacks_(callbacks) {}
    ~RetroCore();
    RetroCore(const RetroCore&) = delete;
    RetroCore& operator=(const RetroCore&) = delete;

    // What retro_set_environment announces, before anything is loaded.
    static void announce(retro_environment_t environment);

    // The default skin without content, else the skin whose Config.ini (or any file beside it) is given.
    bool load(const retro_game_info* game);
    void unload() { session_.reset(); }
    void reset();

    void avInfo(retro_system_av_info& info) const;
    void run();
    // Called by the front end just before each run with the frame's time.
    void frameTime(retro_usec_t usec) { frameUsec_ = usec; }

    std::size_t stateSize() const { return session_ ? session_->stateSize() : 0; }
    bool serialize(void* data, std::size_t size) const;
    bool unserialize(const void* data, std::size_t size);

    void* saveMemory() { return session_ ? session_->saveMemory() : nullptr; }
    std::size_t saveMemorySize() const { return session_ ? CoreSession::kSaveMemorySize : 0; }

private:
    void log(retro_log_level level, const std::string& text) const;
    void readOptions();
    bool environment(unsigned command, void* data) const {
        return callbacks_.environment != nullptr && callbacks_.environment(command, data);
    }

    const FrontEndCallbacks& callbacks_;
    RetroDesktop desktop_;
    CoreSession::Folders folders_;
    std::unique_ptr<CoreSession> session_;
    retro_log_printf_t logPrintf_ = nullptr;
    bool canDupe_ = false;
    // A picture composed in a run whose video the front end did not show (run-ahead's hidden frames), to
    // be sent with the next shown one; the first shown frame always sends one.
    bool pictureOwed_ = true;
    // The frame's time from the front end's callback; a frame of the reported rate until it gives one.
    std::optional<retro_usec_t> frameUsec_;
    std::vector<std::int16_t> audio_;
};

} // namespace brelko
