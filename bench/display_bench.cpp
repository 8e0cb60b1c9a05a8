// The cost of one LCD segment change in the face model and of a whole skin load with the Qt picture
// loader over the default skin laid out in the run folder.
#include "desktop/drawing/qt_picture_loader.h"
#include "display/face.h"
#include "display/remembered_window.h"
#include "display/segments.h"
#include "display/skin_loader.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace brelko;

class NullDesktop : public Desktop {
public:
    void showError(const std::string&) override {}
    void open(const std::string&) override {}
    void beep() override {}
    void requestTermination() override { terminated_ = true; }
    bool terminationRequested() const override { return terminated_; }

private:
    bool terminated_ = false;
};

std::filesystem::path runDir() {
    const char* fromEnvironment = std::getenv("BRELKO_RUN_DIR");
    return fromEnvironment ? fromEnvironment : BRELKO_DEFAULT_RUN_DIR;
}

// One segment switched on or off, with the change callback that tells the shell what to repaint.
void BM_SegmentChange(benchmark::State& state) {
    Face face;
    Segments segments(face);
    segments.tables().build();
    face.setRect(ImageId::im_item_15, {120, 80, 24, 24});
    long long repaintedArea = 0;
    face.onChange = [&repaintedArea](ImageId, const Rect& rect) {
        repaintedArea += rect.width * rect.height;
    };
    bool lit = false;
    for (auto _ : state) {
        lit = !lit;
        face.setVisible(ImageId::im_item_15, lit);
    }
    benchmark::DoNotOptimize(repaintedArea);
}
BENCHMARK(BM_SegmentChange);

// A whole score redraw: four digit positions, each a picture copy or clear.
void BM_PanelScore(benchmark::State& state) {
    Face face;
    Segments segments(face);
    segments.tables().build();
    int changes = 0;
    face.onChange = [&changes](ImageId, const Rect&) { ++changes; };
    int score = 0;
    for (auto _ : state) {
        segments.showScore(score++, true);
    }
    benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_PanelScore);

void BM_SkinLoad(benchmark::State& state, bool fullscreen) {
    const std::filesystem::path dir = runDir();
    if (!std::filesystem::exists(dir / "Config.ini")) {
        state.SkipWithError("the run folder has no Config.ini; build the default skin first");
        return;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    QtPictureLoader loader;
    RememberedWindow window;
    NullDesktop desktop;
    const SkinPaths paths{(dir / "Config.ini").string()};
    for (auto _ : state) {
        Face face;
        loadGameSkin(paths, fullscreen, face, window, loader, desktop);
        benchmark::DoNotOptimize(face.image(ImageId::im_background).picture);
    }
    std::filesystem::current_path(previous);
}
BENCHMARK_CAPTURE(BM_SkinLoad, windowed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkinLoad, fullscreen, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // image format plugins are found through the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
