// Start-up against the floor: starts a bare Qt window and each program under test in turn, interleaved,
// on the X display in DISPLAY. Each start is timed from the launch to its first painted frame as another
// X client sees it (the first lit pixel on the screen's middle row, which a black root leaves dark until
// a window paints there), and its resident memory and shared libraries are read one second after that
// frame. A program under test starts as a returning user starts it: windowed, splash off, its keys
// stored, sound off ("(no sound)") or on (a stored driver, SDL's dummy output), with its picture cache
// warm (left by an earlier start, which runs before the rounds) or cold (none). Prints every variant's
// median and its ratio to the bare window's median.
//
// usage: startup_bench [--runs N] [--raw] [--fullscreen] BARE_WINDOW PROGRAM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::microseconds(250);
constexpr auto kSettleAfterFrame = std::chrono::seconds(1);
constexpr auto kGiveUp = std::chrono::seconds(15);

struct Variant {
    std::string label;
    fs::path program;
    bool sound = false;
    // The picture cache kept from start to start; empty for a cold cache, a new one each start.
    fs::path warmCache;
};

struct Sample {
    double frameMs = 0;
    double residentMiB = 0;
    int libraries = 0;
};

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(1);
}

// The screen's middle row, read as another client reads it.
class ScreenRow {
public:
    ScreenRow() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            die("cannot open the X display in DISPLAY");
        }
        // The programs started must not inherit this connection.
        fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
        root_ = DefaultRootWindow(display_);
        width_ = DisplayWidth(display_, DefaultScreen(display_));
        row_ = DisplayHeight(display_, DefaultScreen(display_)) / 2;
    }
    ~ScreenRow() { XCloseDisplay(display_); }
    ScreenRow(const ScreenRow&) = delete;
    ScreenRow& operator=(const ScreenRow&) = delete;

    bool lit() {
        XImage* image =
            XGetImage(display_, root_, 0, row_, static_cast<unsigned>(width_), 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            die("cannot read the screen");
        }
        bool any = false;
        for (int x = 0; x < width_ && !any; ++x) {
            any = (XGetPixel(image, x, 0) & 0xFFFFFF) != 0;
        }
        XDestroyImage(image);
        return any;
    }

private:
    Display* display_;
    Window root_;
    int width_;
    int row_;
};

fs::path makeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "brelko-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        die("cannot make a temporary folder");
    }
    return pattern;
}

// Whether the program starts full screen (at Fit, the size a first full-screen start has), not windowed.
bool startsFullscreen = false;

// A throw-away settings home holding what a returning user's start leaves behind.
fs::path makeSettingsHome(bool sound) {
    const fs::path home = makeTemporaryFolder();
    fs::create_directories(home / "Orvantis");
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(home / "Orvantis" / "Brelko50.conf")
        << "[General]\nFullscreenMode=" << (startsFullscreen ? 1 : 0)
        << "\nKey1=2\nKey2=3\nKey3=4\nKey4=27\nKey5=26\nKey6=11\nKey7=22\n"
        << "SoundMode=" << (sound ? 0 : 2) << "\nSplashScreen=0\n";
    return home;
}

pid_t launch(const Variant& variant, const fs::path& home) {
    const pid_t pid = fork();
    if (pid < 0) {
        die("cannot fork");
    }
    if (pid > 0) {
        return pid;
    }
    // The program finds its run folder through its working folder, as when started from there.
    if (chdir(variant.program.parent_path().c_str()) != 0) {
        _exit(127);
    }
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (variant.warmCache.empty() ? home / "cache" : variant.warmCache).c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (variant.sound) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(variant.program.c_str(), variant.program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

int sharedLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
            files.insert(line.substr(slash));
        }
    }
    return static_cast<int>(files.size());
}

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

template <typename Condition> bool waitFor(Condition condition) {
    const auto deadline = Clock::now() + kGiveUp;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Sample runOnce(const Variant& variant, ScreenRow& screen) {
    if (!waitFor([&] { return !screen.lit(); })) {
        die("the screen's middle row stays lit; start the X server with a black root (Xvfb -br)");
    }
    const fs::path home = makeSettingsHome(variant.sound);
    const auto start = Clock::now();
    const pid_t pid = launch(variant, home);
    bool gone = false;
    const bool painted = waitFor([&] { return screen.lit() || (gone = exited(pid)); });
    const auto frame = Clock::now();
    if (!painted || gone) {
        kill(pid, SIGKILL);
        die(variant.label + ": " + (gone ? "ended before painting" : "painted nothing"));
    }
    std::this_thread::sleep_until(frame + kSettleAfterFrame);
    Sample sample{std::chrono::duration<double, std::milli>(frame - start).count(), residentMiB(pid),
                  sharedLibraries(pid)};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    fs::remove_all(home);
    return sample;
}

template <typename Field> double median(const std::vector<Sample>& samples, Field field) {
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(static_cast<double>(sample.*field));
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool raw = false;
    std::vector<Variant> variants;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--raw") {
            raw = true;
        } else if (arg == "--fullscreen") {
            startsFullscreen = true;
        } else {
            const fs::path program = fs::absolute(arg);
            if (variants.empty()) {
                variants.push_back({"bare Qt window", program, false, {}});
            } else {
                const fs::path cache = makeTemporaryFolder();
                variants.push_back({program.string() + ", sound off", program, false, cache / "off"});
                variants.push_back({program.string() + ", sound on (dummy)", program, true, cache / "on"});
                variants.push_back({program.string() + ", sound off, cold cache", program, false, {}});
            }
        }
    }
    if (variants.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--raw] [--fullscreen] BARE_WINDOW PROGRAM...\n", argv[0]);
        return 2;
    }

    ScreenRow screen;
    for (const Variant& variant : variants) {
        if (!variant.warmCache.empty()) {
            runOnce(variant, screen);
        }
    }
    std::vector<std::vector<Sample>> samples(variants.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t v = 0; v < variants.size(); ++v) {
            samples[v].push_back(runOnce(variants[v], screen));
            if (raw) {
                const Sample& s = samples[v].back();
                std::printf("run %2d  %-60s %8.1f ms %7.1f MiB %4d libraries\n", run + 1,
                            variants[v].label.c_str(), s.frameMs, s.residentMiB, s.libraries);
            }
        }
    }

    const double floorMs = median(samples[0], &Sample::frameMs);
    const double floorMiB = median(samples[0], &Sample::residentMiB);
    std::printf("\nmedians of %d interleaved runs; ratios against the bare window\n", runs);
    std::printf("%-60s %10s %6s %9s %6s %5s\n", "variant", "frame ms", "x", "RSS MiB", "x", "libs");
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const double ms = median(samples[v], &Sample::frameMs);
        const double mib = median(samples[v], &Sample::residentMiB);
        std::printf("%-60s %10.1f %6.2f %9.1f %6.2f %5.0f\n", variants[v].label.c_str(), ms, ms / floorMs,
                    mib, mib / floorMiB, median(samples[v], &Sample::libraries));
    }
    for (const Variant& variant : variants) {
        if (!variant.warmCache.empty()) {
            fs::remove_all(variant.warmCache.parent_path());
        }
    }
    return 0;
}
