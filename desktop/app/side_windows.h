#pragma once

namespace brelko {

class AboutDialog;
class HighScoresDialog;
class KeySettingsDialog;
class ManualWindow;
class SplashDialog;

// The side windows the main window and its menus open, all owned by the program's windows.
struct SideWindows {
    AboutDialog* about = nullptr;
    KeySettingsDialog* keys = nullptr;
    ManualWindow* manual = nullptr;
    SplashDialog* splash = nullptr;
    HighScoresDialog* highScores = nullptr;
};

} // namespace brelko
