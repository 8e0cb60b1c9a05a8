// The libretro interface's entry points: each hands on to the one core of the loaded library.

#include "libretro/libretro_api.h"
#include "libretro/retro_core.h"
#include "platform/program_identity.h"

#include <memory>

namespace {

brelko::FrontEndCallbacks callbacks;
std::unique_ptr<brelko::RetroCore> core;

} // namespace

extern "C" {

void retro_set_environment(retro_environment_t environment) {
    callbacks.environment = environment;
    brelko::RetroCore::announce(environment);
}

void retro_set_video_refresh(retro_video_refresh_t video) {
    callbacks.video = video;
}

// Every frame's sound goes out in batches.
void retro_set_audio_sample(retro_audio_sample_t) {}

void retro_set_audio_sample_batch(retro_audio_sample_batch_t batch) {
    callbacks.audioBatch = batch;
}

void retro_set_input_poll(retro_input_poll_t poll) {
    callbacks.inputPoll = poll;
}

void retro_set_input_state(retro_input_state_t state) {
    callbacks.inputState = state;
}

void retro_init(void) {
    core = std::make_unique<brelko::RetroCore>(callbacks);
}

void retro_deinit(void) {
    core.reset();
}

unsigned retro_api_version(void) {
    return RETRO_API_VERSION;
}

void retro_get_system_info(retro_system_info* info) {
    *info = {"Brelko", brelko::kVersion, "ini", true, false};
}

void retro_get_system_av_info(retro_system_av_info* info) {
    if (core) {
        core->avInfo(*info);
    }
}

void retro_set_controller_port_device(unsigned, unsigned) {}

void retro_reset(void) {
    if (core) {
        core->reset();
    }
}

void retro_run(void) {
    if (core) {
        core->run();
    }
}

std::size_t retro_serialize_size(void) {
    return core ? core->stateSize() : 0;
}

bool retro_serialize(void* data, std::size_t size) {
    return core && core->serialize(data, size);
}

bool retro_unserialize(const void* data, std::size_t size) {
    return core && core->unserialize(data, size);
}

void retro_cheat_reset(void) {}

void retro_cheat_set(unsigned, bool, const char*) {}

bool retro_load_game(const retro_game_info* game) {
    return core && core->load(game);
}

bool retro_load_game_special(unsigned, const retro_game_info*, std::size_t) {
    return false;
}

void retro_unload_game(void) {
    if (core) {
        core->unload();
    }
}

unsigned retro_get_region(void) {
    return RETRO_REGION_NTSC;
}

void* retro_get_memory_data(unsigned id) {
    return core && id == RETRO_MEMORY_SAVE_RAM ? core->saveMemory() : nullptr;
}

std::size_t retro_get_memory_size(unsigned id) {
    return core && id == RETRO_MEMORY_SAVE_RAM ? core->saveMemorySize() : 0;
}
}
