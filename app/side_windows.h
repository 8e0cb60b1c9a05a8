#pragma once

namespace brelko {

class TAboutForm;
class TKeysForm;
class TManualForm;
class TSplashForm;

// The side windows the main window and its menus open, all owned by the program's windows.
struct SideWindows {
    TAboutForm* about = nullptr;
    TKeysForm* keys = nullptr;
    TManualForm* manual = nullptr;
    TSplashForm* splash = nullptr;
};

} // namespace brelko
