#pragma once

// The part of the libretro interface this core uses, declared from the interface's public documentation:
// the calls a front end makes of a core (retro_*), the callbacks it hands over, the environment commands
// and the structures they pass. Every value here is fixed by the interface.

#include <cstddef>
#include <cstdint>

extern "C" {

inline constexpr unsigned RETRO_API_VERSION = 1;

// Devices and their ids.
inline constexpr unsigned RETRO_DEVICE_JOYPAD = 1;
inline constexpr unsigned RETRO_DEVICE_KEYBOARD = 3;
inline constexpr unsigned RETRO_DEVICE_ANALOG = 5;
inline constexpr unsigned RETRO_DEVICE_POINTER = 6;

inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_B = 0;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_Y = 1;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_SELECT = 2;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_START = 3;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_UP = 4;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_DOWN = 5;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_LEFT = 6;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_RIGHT = 7;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_A = 8;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_X = 9;

inline constexpr unsigned RETRO_DEVICE_INDEX_ANALOG_LEFT = 0;
inline constexpr unsigned RETRO_DEVICE_INDEX_ANALOG_RIGHT = 1;
inline constexpr unsigned RETRO_DEVICE_ID_ANALOG_Y = 1;

inline constexpr unsigned RETRO_DEVICE_ID_POINTER_X = 0;
inline constexpr unsigned RETRO_DEVICE_ID_POINTER_Y = 1;
inline constexpr unsigned RETRO_DEVICE_ID_POINTER_PRESSED = 2;

inline constexpr unsigned RETRO_REGION_NTSC = 0;
inline constexpr unsigned RETRO_MEMORY_SAVE_RAM = 0;

// Keyboard keys (enum retro_key) the handheld's keys come from.
inline constexpr unsigned RETROK_SPACE = 32;
inline constexpr unsigned RETROK_0 = 48;
inline constexpr unsigned RETROK_a = 97;
inline constexpr unsigned RETROK_UP = 273;
inline constexpr unsigned RETROK_DOWN = 274;
inline constexpr unsigned RETROK_RIGHT = 275;
inline constexpr unsigned RETROK_LEFT = 276;
inline constexpr unsigned RETROK_RSHIFT = 303;
inline constexpr unsigned RETROK_LSHIFT = 304;
inline constexpr unsigned RETROK_RCTRL = 305;
inline constexpr unsigned RETROK_LCTRL = 306;
inline constexpr unsigned RETROK_RALT = 307;
inline constexpr unsigned RETROK_LALT = 308;

// Environment commands.
inline constexpr unsigned RETRO_ENVIRONMENT_GET_CAN_DUPE = 3;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_MESSAGE = 6;
inline constexpr unsigned RETRO_ENVIRONMENT_SHUTDOWN = 7;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_PIXEL_FORMAT = 10;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS = 11;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_VARIABLE = 15;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_VARIABLES = 16;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_VARIABLE_UPDATE = 17;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME = 18;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_LIBRETRO_PATH = 19;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_FRAME_TIME_CALLBACK = 21;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_LOG_INTERFACE = 27;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY = 31;
inline constexpr unsigned RETRO_ENVIRONMENT_EXPERIMENTAL = 0x10000;
// An int of flags: bit 0 set when the frame's video is shown (run-ahead runs frames it does not show).
inline constexpr unsigned RETRO_ENVIRONMENT_GET_AUDIO_VIDEO_ENABLE = 47 | RETRO_ENVIRONMENT_EXPERIMENTAL;

enum retro_pixel_format { RETRO_PIXEL_FORMAT_0RGB1555 = 0, RETRO_PIXEL_FORMAT_XRGB8888 = 1 };

enum retro_log_level { RETRO_LOG_DEBUG = 0, RETRO_LOG_INFO, RETRO_LOG_WARN, RETRO_LOG_ERROR };

typedef void (*retro_log_printf_t)(enum retro_log_level level, const char* fmt, ...);
struct retro_log_callback {
    retro_log_printf_t log;
};

struct retro_message {
    const char* msg;
    unsigned frames;
};

struct retro_variable {
    const char* key;
    const char* value;
};

struct retro_input_descriptor {
    unsigned port;
    unsigned device;
    unsigned index;
    unsigned id;
    const char* description;
};

typedef std::int64_t retro_usec_t;
typedef void (*retro_frame_time_callback_t)(retro_usec_t usec);
struct retro_frame_time_callback {
    retro_frame_time_callback_t callback;
    retro_usec_t reference;
};

struct retro_system_info {
    const char* library_name;
    const char* library_version;
    const char* valid_extensions;
    bool need_fullpath;
    bool block_extract;
};

struct retro_game_geometry {
    unsigned base_width;
    unsigned base_height;
    unsigned max_width;
    unsigned max_height;
    float aspect_ratio;
};

struct retro_system_timing {
    double fps;
    double sample_rate;
};

struct retro_system_av_info {
    struct retro_game_geometry geometry;
    struct retro_system_timing timing;
};

struct retro_game_info {
    const char* path;
    const void* data;
    std::size_t size;
    const char* meta;
};

typedef bool (*retro_environment_t)(unsigned cmd, void* data);
typedef void (*retro_video_refresh_t)(const void* data, unsigned width, unsigned height, std::size_t pitch);
typedef void (*retro_audio_sample_t)(std::int16_t left, std::int16_t right);
typedef std::size_t (*retro_audio_sample_batch_t)(const std::int16_t* data, std::size_t frames);
typedef void (*retro_input_poll_t)(void);
typedef std::int16_t (*retro_input_state_t)(unsigned port, unsigned device, unsigned index, unsigned id);

#define BRELKO_RETRO_API __attribute__((visibility("default")))

BRELKO_RETRO_API void retro_set_environment(retro_environment_t);
BRELKO_RETRO_API void retro_set_video_refresh(retro_video_refresh_t);
BRELKO_RETRO_API void retro_set_audio_sample(retro_audio_sample_t);
BRELKO_RETRO_API void retro_set_audio_sample_batch(retro_audio_sample_batch_t);
BRELKO_RETRO_API void retro_set_input_poll(retro_input_poll_t);
BRELKO_RETRO_API void retro_set_input_state(retro_input_state_t);
BRELKO_RETRO_API void retro_init(void);
BRELKO_RETRO_API void retro_deinit(void);
BRELKO_RETRO_API unsigned retro_api_version(void);
BRELKO_RETRO_API void retro_get_system_info(struct retro_system_info* info);
BRELKO_RETRO_API void retro_get_system_av_info(struct retro_system_av_info* info);
BRELKO_RETRO_API void retro_set_controller_port_device(unsigned port, unsigned device);
BRELKO_RETRO_API void retro_reset(void);
BRELKO_RETRO_API void retro_run(void);
BRELKO_RETRO_API std::size_t retro_serialize_size(void);
BRELKO_RETRO_API bool retro_serialize(void* data, std::size_t size);
BRELKO_RETRO_API bool retro_unserialize(const void* data, std::size_t size);
BRELKO_RETRO_API void retro_cheat_reset(void);
BRELKO_RETRO_API void retro_cheat_set(unsigned index, bool enabled, const char* code);
BRELKO_RETRO_API bool retro_load_game(const struct retro_game_info* game);
BRELKO_RETRO_API bool retro_load_game_special(unsigned game_type, const struct retro_game_info* info,
                                              std::size_t num_info);
BRELKO_RETRO_API void retro_unload_game(void);
BRELKO_RETRO_API unsigned retro_get_region(void);
BRELKO_RETRO_API void* retro_get_memory_data(unsigned id);
BRELKO_RETRO_API std::size_t retro_get_memory_size(unsigned id);
}
