// The delay from playSample to the first sounding frame in the output of SDL's disk driver. Each play is
// timed from the call until a non-silent frame appears in the output file; the stream delay is where in
// the stream that frame lies, counted from the end of what the file held at the call.
//
// The disk driver writes through the C library's stdio, which holds 4 KiB (1024 frames, 46 ms of this
// output) before anything reaches the file, whatever the device's buffer. The first benchmark takes that
// buffer away, so a frame is in the file when the driver hands it over, as a sound server would get it;
// the second keeps it, as SDL leaves it. The third times the first play after the device was let go for
// being idle, so the play reopens it first; the driver's file is then opened for appending, so the
// output goes on in the same file.
#include "desktop/sdl/sdl_sound_library.h"
#include "host/manual_clock.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/sound/pcm_files.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The output file while a benchmark runs, null otherwise; and whether it goes unbuffered.
const char* outputFile = nullptr;
bool unbufferOutput = false;

bool isOutput(const char* path) {
    return outputFile != nullptr && std::strcmp(path, outputFile) == 0;
}

// The output file goes on where it ended when the device opens it again for writing; the bench's own
// reads of it stay reads.
const char* modeFor(const char* path, const char* mode) {
    return isOutput(path) && mode[0] == 'w' ? "ab" : mode;
}

FILE* unbuffer(FILE* file, const char* path) {
    if (file != nullptr && unbufferOutput && isOutput(path)) {
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
    return file;
}

template <typename Open> Open next(const char* name) {
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
}

} // namespace

// SDL opens the disk driver's file with one of these; the bench's own take their place.
extern "C" FILE* fopen(const char* path, const char* mode) {
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return unbuffer(real(path, modeFor(path, mode)), path);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    return unbuffer(real(path, modeFor(path, mode)), path);
}

namespace brelko {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 22050;
constexpr long kFrameBytes = 4;

long framesIn(const fs::path& file) {
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    return error ? 0 : static_cast<long>(bytes / kFrameBytes);
}

// The first frame at or after `from` whose left channel is not silent, or -1.
long firstSoundingFrom(const fs::path& file, long from) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(from * kFrameBytes);
    std::int16_t frame[2];
    for (long at = from; in.read(reinterpret_cast<char*>(frame), sizeof frame); ++at) {
        if (frame[0] != 0) {
            return at;
        }
    }
    return -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The idle time after which the sound output lets its device go, and more.
constexpr int kIdleLetGoMs = 3000;

void playToFirstSoundingFrame(benchmark::State& state, bool unbuffered, bool afterIdle) {
    std::string pattern = (fs::temp_directory_path() / "brelko-latency-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path dir = pattern;
    const fs::path output = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    outputFile = output.c_str();
    unbufferOutput = unbuffered;
    fs::create_directory(dir / "Sound");
    for (const char* name : {"Gameover", "Got", "Miss", "Start", "Moveup", "Movedown"}) {
        test::writeWav(dir / "Sound" / (std::string(name) + ".wav"), test::steadyLevel(8000, 441), kRate);
    }

    test::MemoryTextStore store;
    Settings settings{store};
    test::RecordingDesktop desktop;
    SdlSoundLibrary library;
    ManualClock clock;
    SoundOutput sound{library, settings, desktop, clock};
    sound.choose(SoundChoice::SoundServer);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const bool opened = sound.openOutput();
    fs::current_path(previous);
    if (!opened) {
        outputFile = nullptr;
        state.SkipWithError("the disk driver did not open");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::vector<double> wallMs;
    std::vector<double> streamMs;
    std::mt19937 random(12);
    std::uniform_int_distribution<int> phase(0, 47);
    for (auto _ : state) {
        if (afterIdle) {
            clock.advance(kIdleLetGoMs);
        }
        const long before = framesIn(output);
        const auto start = Clock::now();
        sound.playSample(SampleStart);
        long first = -1;
        while ((first = firstSoundingFrom(output, before)) < 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const std::chrono::duration<double> wall = Clock::now() - start;
        state.SetIterationTime(wall.count());
        wallMs.push_back(wall.count() * 1000);
        streamMs.push_back(1000.0 * static_cast<double>(first - before) / kRate);
        // Let the 20 ms sample end and its frames reach the file before the next play, which comes at
        // another point of the device's period.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + phase(random)));
    }
    sound.closeOutput();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    outputFile = nullptr;
    fs::remove_all(dir);

    state.counters["median_wall_ms"] = median(wallMs);
    state.counters["median_stream_ms"] = median(streamMs);
    state.counters["max_wall_ms"] = *std::max_element(wallMs.begin(), wallMs.end());
}

void BM_SndPlayToFirstSoundingFrame(benchmark::State& state) {
    playToFirstSoundingFrame(state, true, false);
}

void BM_SndPlayToFirstSoundingFrameThroughStdio(benchmark::State& state) {
    playToFirstSoundingFrame(state, false, false);
}

void BM_SndPlayToFirstSoundingFrameAfterIdle(benchmark::State& state) {
    playToFirstSoundingFrame(state, true, true);
}

BENCHMARK(BM_SndPlayToFirstSoundingFrame)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SndPlayToFirstSoundingFrameThroughStdio)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SndPlayToFirstSoundingFrameAfterIdle)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brelko

BENCHMARK_MAIN();
