#include "libretro/retro_core.h"

#include "libretro/data_folders.h"
#include "platform/settings_location.h"
#include "sound/volume.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace brelko {

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr retro_usec_t kFrameUsec = 1'000'000 / 60;

constexpr const char kVolumeKey[] = "brelko_volume";
constexpr const char kMuteKey[] = "brelko_mute";

const retro_variable kOptions[] = {
    {kVolumeKey, "Sound volume (%); 100|70|50|35|20|10|5|2|0"},
    {kMuteKey, "Mute the sound; disabled|enabled"},
    {nullptr, nullptr},
};

const retro_input_descriptor kDescriptors[] = {
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_START, "Game A"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_SELECT, "Game B"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_Y, "Time"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_UP, "NW (top left)"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_X, "NE (top right)"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_DOWN, "SW (bottom left)"},
    {0, RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_B, "SE (bottom right)"},
    {0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y, "NW / SW"},
    {0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_Y, "NE / SE"},
    {0, 0, 0, 0, nullptr},
};

// The frame-time callback has no user data, so it reaches the core that asked for it through this.
RetroCore* timedCore = nullptr;

void frameTimeArrived(retro_usec_t usec) {
    if (timedCore != nullptr) {
        timedCore->frameTime(usec);
    }
}

std::filesystem::path folderOf(const char* path) {
    return path != nullptr && *path != '\0' ? std::filesystem::path(path) : std::filesystem::path();
}

} // namespace

void RetroCore::announce(retro_environment_t environment) {
    bool noGame = true;
    environment(RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME, &noGame);
    environment(RETRO_ENVIRONMENT_SET_VARIABLES, const_cast<retro_variable*>(kOptions));
}

void RetroCore::log(retro_log_level level, const std::string& text) const {
    if (logPrintf_ != nullptr) {
        logPrintf_(level, "[Brelko] %s\n", text.c_str());
    }
}

bool RetroCore::load(const retro_game_info* game) {
    retro_log_callback logging{};
    if (environment(RETRO_ENVIRONMENT_GET_LOG_INTERFACE, &logging)) {
        logPrintf_ = logging.log;
    }
    desktop_.onError = [this](const std::string& text) {
        log(RETRO_LOG_ERROR, text);
        retro_message message{text.c_str(), 360};
        environment(RETRO_ENVIRONMENT_SET_MESSAGE, &message);
    };
    desktop_.onTermination = [this] { log(RETRO_LOG_WARN, "the handheld cannot go on"); };

    retro_pixel_format format = RETRO_PIXEL_FORMAT_XRGB8888;
    if (!environment(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, &format)) {
        log(RETRO_LOG_ERROR, "the front end does not take XRGB8888 frames");
        return false;
    }
    canDupe_ = false;
    environment(RETRO_ENVIRONMENT_GET_CAN_DUPE, &canDupe_);
    timedCore = this;
    retro_frame_time_callback timing{&frameTimeArrived, kFrameUsec};
    environment(RETRO_ENVIRONMENT_SET_FRAME_TIME_CALLBACK, &timing);
    environment(RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS, const_cast<retro_input_descriptor*>(kDescriptors));

    const char* library = nullptr;
    environment(RETRO_ENVIRONMENT_GET_LIBRETRO_PATH, &library);
    folders_.lend = defaultDataFolder(folderOf(library));
    folders_.data =
        game != nullptr && game->path != nullptr ? folderOf(game->path).parent_path() : folders_.lend;
    const char* save = nullptr;
    environment(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY, &save);
    // Without a save folder the desktop's own settings folder keeps them.
    folders_.save = save != nullptr && *save != '\0' ? folderOf(save) : settingsFilePath().parent_path();
    if (folders_.data.empty()) {
        desktop_.showError("Configuration file (Config.ini) not found. Please reinstall the game.");
        return false;
    }
    session_.reset();
    session_ = CoreSession::open(folders_, desktop_);
    pictureOwed_ = true;
    if (!session_) {
        return false;
    }
    readOptions();
    return true;
}

RetroCore::~RetroCore() {
    if (timedCore == this) {
        timedCore = nullptr;
    }
}

// The handheld switched off and on: a new session on the same skin.
void RetroCore::reset() {
    if (!session_) {
        return;
    }
    session_.reset();
    session_ = CoreSession::open(folders_, desktop_);
    pictureOwed_ = true;
    readOptions();
}

void RetroCore::readOptions() {
    if (!session_) {
        return;
    }
    retro_variable volume{kVolumeKey, nullptr};
    if (environment(RETRO_ENVIRONMENT_GET_VARIABLE, &volume) && volume.value != nullptr) {
        session_->setVolume(volumeFromStored(std::atoi(volume.value)));
    }
    retro_variable mute{kMuteKey, nullptr};
    if (environment(RETRO_ENVIRONMENT_GET_VARIABLE, &mute) && mute.value != nullptr) {
        session_->setMuted(std::strcmp(mute.value, "enabled") == 0);
    }
}

void RetroCore::avInfo(retro_system_av_info& info) const {
    const unsigned width = session_ ? static_cast<unsigned>(session_->width()) : 1;
    const unsigned height = session_ ? static_cast<unsigned>(session_->height()) : 1;
    info.geometry = {width, height, width, height, static_cast<float>(width) / static_cast<float>(height)};
    info.timing = {kFramesPerSecond, session_ ? static_cast<double>(session_->sampleRate()) : 22050.0};
}

void RetroCore::run() {
    bool updated = false;
    if (environment(RETRO_ENVIRONMENT_GET_VARIABLE_UPDATE, &updated) && updated) {
        readOptions();
    }
    if (callbacks_.inputPoll != nullptr) {
        callbacks_.inputPoll();
    }
    const retro_input_state_t state = callbacks_.inputState;
    const InputState input = [state](unsigned port, unsigned device, unsigned index, unsigned id) {
        return state != nullptr ? state(port, device, index, id) : std::int16_t{0};
    };
    const retro_usec_t usec = frameUsec_.value_or(kFrameUsec);
    frameUsec_.reset();
    if (!session_) {
        return;
    }
    int shown = 1;
    const bool videoShown =
        !environment(RETRO_ENVIRONMENT_GET_AUDIO_VIDEO_ENABLE, &shown) || (shown & 1) != 0;
    pictureOwed_ = session_->runFrame(input, usec, audio_) || pictureOwed_;
    for (std::size_t sent = 0; callbacks_.audioBatch != nullptr && sent < audio_.size() / 2;) {
        const std::size_t taken = callbacks_.audioBatch(audio_.data() + 2 * sent, audio_.size() / 2 - sent);
        if (taken == 0) {
            break;
        }
        sent += taken;
    }
    if (callbacks_.video == nullptr) {
        return;
    }
    const FrameCanvas& canvas = session_->canvas();
    const auto width = static_cast<unsigned>(canvas.width());
    const auto height = static_cast<unsigned>(canvas.height());
    const bool send = (videoShown && pictureOwed_) || !canDupe_;
    if (videoShown) {
        pictureOwed_ = false;
    }
    callbacks_.video(send ? canvas.pixels() : nullptr, width, height, canvas.pitch());
}

bool RetroCore::serialize(void* data, std::size_t size) const {
    return session_ && data != nullptr &&
           session_->saveState(std::span<std::uint8_t>(static_cast<std::uint8_t*>(data), size));
}

bool RetroCore::unserialize(const void* data, std::size_t size) {
    return session_ && data != nullptr &&
           session_->restoreState(
               std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), size));
}

} // namespace brelko
