#pragma once

#include <memory>

namespace brelko {

struct Program;
class MainWindow;
class AboutDialog;
class KeySettingsDialog;
class ManualWindow;
class SplashDialog;
class HighScoresDialog;

// The windows of a run and their one owner: the five of the start-up, created in its order, each
// finishing its creation before the next exists, then the high scores' window; they go in the reverse
// order.
struct ProgramWindows {
    explicit ProgramWindows(Program& program);
    ~ProgramWindows();

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<KeySettingsDialog> keys;
    std::unique_ptr<ManualWindow> manual;
    std::unique_ptr<SplashDialog> splash;
    std::unique_ptr<HighScoresDialog> highScores;
};

} // namespace brelko
