#include "tests/libretro/test_front_end.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <unistd.h>

namespace brelko::test {

// The core's calls, looked up in the opened library by name as a front end does.
struct TestFrontEnd::Core {
    void* library = nullptr;
    decltype(&retro_set_environment) setEnvironment;
    decltype(&retro_set_video_refresh) setVideo;
    decltype(&retro_set_audio_sample) setAudioSample;
    decltype(&retro_set_audio_sample_batch) setAudioBatch;
    decltype(&retro_set_input_poll) setInputPoll;
    decltype(&retro_set_input_state) setInputState;
    decltype(&retro_init) init;
    decltype(&retro_deinit) deinit;
    decltype(&retro_api_version) apiVersion;
    decltype(&retro_get_system_av_info) avInfo;
    decltype(&retro_run) run;
    decltype(&retro_serialize_size) serializeSize;
    decltype(&retro_serialize) serialize;
    decltype(&retro_unserialize) unserialize;
    decltype(&retro_load_game) loadGame;
    decltype(&retro_unload_game) unloadGame;
    decltype(&retro_get_memory_data) memoryData;
    decltype(&retro_get_memory_size) memorySize;

    template <class F> void find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(library, name));
        if (function == nullptr) {
            throw std::runtime_error(std::string("the core has no ") + name);
        }
    }
};

TestFrontEnd* TestFrontEnd::current = nullptr;

std::filesystem::path TestFrontEnd::corePath() {
    return BRELKO_LIBRETRO_CORE;
}

TestFrontEnd::TestFrontEnd() : core_(new Core) {
    char folder[] = "/tmp/brelko-retro-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    saveFolder_ = folder;
    saveFolderText_ = saveFolder_.string();
    corePathText_ = corePath().string();
    core_->library = dlopen(corePathText_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (core_->library == nullptr) {
        throw std::runtime_error(std::string("cannot open the core: ") + dlerror());
    }
    core_->find(core_->setEnvironment, "retro_set_environment");
    core_->find(core_->setVideo, "retro_set_video_refresh");
    core_->find(core_->setAudioSample, "retro_set_audio_sample");
    core_->find(core_->setAudioBatch, "retro_set_audio_sample_batch");
    core_->find(core_->setInputPoll, "retro_set_input_poll");
    core_->find(core_->setInputState, "retro_set_input_state");
    core_->find(core_->init, "retro_init");
    core_->find(core_->deinit, "retro_deinit");
    core_->find(core_->apiVersion, "retro_api_version");
    core_->find(core_->avInfo, "retro_get_system_av_info");
    core_->find(core_->run, "retro_run");
    core_->find(core_->serializeSize, "retro_serialize_size");
    core_->find(core_->serialize, "retro_serialize");
    core_->find(core_->unserialize, "retro_unserialize");
    core_->find(core_->loadGame, "retro_load_game");
    core_->find(core_->unloadGame, "retro_unload_game");
    core_->find(core_->memoryData, "retro_get_memory_data");
    core_->find(core_->memorySize, "retro_get_memory_size");
    current = this;
    core_->setEnvironment(&TestFrontEnd::environment);
    core_->setVideo(&TestFrontEnd::video);
    core_->setAudioSample([](std::int16_t, std::int16_t) {});
    core_->setAudioBatch(&TestFrontEnd::audioBatch);
    core_->setInputPoll(&TestFrontEnd::inputPoll);
    core_->setInputState(&TestFrontEnd::inputState);
    core_->init();
}

TestFrontEnd::~TestFrontEnd() {
    if (loaded_) {
        core_->unloadGame();
    }
    core_->deinit();
    dlclose(core_->library);
    delete core_;
    current = nullptr;
    std::error_code error;
    std::filesystem::remove_all(saveFolder_, error);
}

bool TestFrontEnd::load(const std::optional<std::filesystem::path>& content) {
    const std::string path = content ? content->string() : std::string();
    const retro_game_info game{path.c_str(), nullptr, 0, nullptr};
    loaded_ = core_->loadGame(content ? &game : nullptr);
    return loaded_;
}

retro_system_av_info TestFrontEnd::avInfo() const {
    retro_system_av_info info{};
    core_->avInfo(&info);
    return info;
}

void TestFrontEnd::frame(std::int64_t usec) {
    batchFrames.clear();
    if (frameTime_.callback != nullptr) {
        frameTime_.callback(usec);
    }
    core_->run();
}

void TestFrontEnd::frames(int count, std::int64_t usec) {
    for (int i = 0; i < count; ++i) {
        frame(usec);
    }
}

std::vector<std::uint8_t> TestFrontEnd::serialize() const {
    std::vector<std::uint8_t> state(core_->serializeSize());
    if (!core_->serialize(state.data(), state.size())) {
        state.clear();
    }
    return state;
}

bool TestFrontEnd::unserialize(const std::vector<std::uint8_t>& state) const {
    return core_->unserialize(state.data(), state.size());
}

std::uint8_t* TestFrontEnd::saveMemory(std::size_t& size) const {
    size = core_->memorySize(RETRO_MEMORY_SAVE_RAM);
    return static_cast<std::uint8_t*>(core_->memoryData(RETRO_MEMORY_SAVE_RAM));
}

void TestFrontEnd::setOption(const std::string& key, const std::string& value) {
    options_[key] = value;
    optionsChanged_ = true;
}

bool TestFrontEnd::environment(unsigned command, void* data) {
    TestFrontEnd& self = *current;
    switch (command) {
    case RETRO_ENVIRONMENT_GET_CAN_DUPE:
        *static_cast<bool*>(data) = true;
        return true;
    case RETRO_ENVIRONMENT_SET_MESSAGE:
        self.messages.emplace_back(static_cast<const retro_message*>(data)->msg);
        return true;
    case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
        self.pixelFormat = *static_cast<const retro_pixel_format*>(data);
        return true;
    case RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS:
        self.descriptors.clear();
        for (auto* d = static_cast<const retro_input_descriptor*>(data); d->description != nullptr; ++d) {
            self.descriptors.emplace_back(d->description);
        }
        return true;
    case RETRO_ENVIRONMENT_SET_VARIABLES:
        for (auto* v = static_cast<const retro_variable*>(data); v->key != nullptr; ++v) {
            self.optionsDeclared[v->key] = v->value;
        }
        return true;
    case RETRO_ENVIRONMENT_GET_VARIABLE: {
        auto* variable = static_cast<retro_variable*>(data);
        const auto it = self.options_.find(variable->key);
        variable->value = it == self.options_.end() ? nullptr : it->second.c_str();
        return it != self.options_.end();
    }
    case RETRO_ENVIRONMENT_GET_VARIABLE_UPDATE:
        *static_cast<bool*>(data) = self.optionsChanged_;
        self.optionsChanged_ = false;
        return true;
    case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
        self.supportsNoGame = *static_cast<const bool*>(data);
        return true;
    case RETRO_ENVIRONMENT_GET_LIBRETRO_PATH:
        *static_cast<const char**>(data) = self.corePathText_.c_str();
        return true;
    case RETRO_ENVIRONMENT_SET_FRAME_TIME_CALLBACK:
        self.frameTime_ = *static_cast<const retro_frame_time_callback*>(data);
        self.frameTimeAsked = true;
        return true;
    case RETRO_ENVIRONMENT_GET_AUDIO_VIDEO_ENABLE:
        *static_cast<int*>(data) = self.videoShown ? 3 : 2;
        return true;
    case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
        *static_cast<const char**>(data) = self.saveFolderText_.c_str();
        return true;
    default:
        return false;
    }
}

void TestFrontEnd::video(const void* data, unsigned width, unsigned height, std::size_t pitch) {
    TestFrontEnd& self = *current;
    if (!self.videoShown) {
        return;
    }
    if (data == nullptr) {
        ++self.framesDuplicated;
        return;
    }
    ++self.framesSent;
    self.screen.width = width;
    self.screen.height = height;
    self.screen.pixels.resize(std::size_t{width} * height);
    for (unsigned y = 0; y < height; ++y) {
        std::memcpy(&self.screen.pixels[std::size_t{y} * width],
                    static_cast<const std::uint8_t*>(data) + y * pitch, std::size_t{width} * 4);
    }
}

std::size_t TestFrontEnd::audioBatch(const std::int16_t* data, std::size_t frames) {
    TestFrontEnd& self = *current;
    self.batchFrames.push_back(frames);
    self.sound.insert(self.sound.end(), data, data + 2 * frames);
    return frames;
}

std::int16_t TestFrontEnd::inputState(unsigned port, unsigned device, unsigned index, unsigned id) {
    const TestFrontEnd& self = *current;
    if (port != 0) {
        return 0;
    }
    switch (device) {
    case RETRO_DEVICE_JOYPAD:
        return id < self.pad.size() && self.pad[id] ? 1 : 0;
    case RETRO_DEVICE_ANALOG:
        return id == RETRO_DEVICE_ID_ANALOG_Y && index < 2 ? self.stickY[index] : 0;
    case RETRO_DEVICE_POINTER: {
        if (index >= self.pointers.size()) {
            return 0;
        }
        const Pointer& p = self.pointers[index];
        return id == RETRO_DEVICE_ID_POINTER_X   ? p.x
               : id == RETRO_DEVICE_ID_POINTER_Y ? p.y
                                                 : (p.pressed ? 1 : 0);
    }
    case RETRO_DEVICE_KEYBOARD: {
        const auto it = self.keys.find(id);
        return it != self.keys.end() && it->second ? 1 : 0;
    }
    default:
        return 0;
    }
}

} // namespace brelko::test
