#pragma once

#include "display/face.h"
#include "display/picture.h"
#include "display/window_frame.h"
#include "platform/desktop.h"
#include "platform/shown_text.h"

#include <string>
#include <vector>

namespace brelko {

// The error box's text for a missing Config.ini, or one that yields no picture.
inline constexpr const char* kConfigMissingMessage =
    shownText("Configuration file (Config.ini) not found. Please reinstall the game.");

// The 92 images configured by the sections [Image1] to [Image92] of Config.ini, in section order.
extern const std::array<ImageId, 92> kSkinImageTable;

// The in-window game menu's frame closed, at the window's top-left corner: only its symbol shows.
inline constexpr Rect kClosedGameMenu{0, 0, 36, 32};
// Shrinks the menu's frame to the symbol, where the frame lies.
void closeGameMenu(Face& face);

// Where the loaders find their files: the configuration in the data folder, pictures resolved against
// the current directory.
struct SkinPaths {
    std::string configPath; // the data folder followed by "Config.ini"
};

// Lays out the main window from Config.ini for windowed or full-screen mode and loads its 92 skin images:
// the face's images are placed, then the window is handed the whole layout at once (never moved). A
// missing Config.ini, one over IniFile::kMaxFileBytes, too large to be a configuration, or one from which
// no image section's file decodes to a picture (the placeholder of a missing or damaged file is none)
// shows the error box and requests termination; nothing is laid out then, and the window and every
// image's place stay as they were.
void loadGameSkin(const SkinPaths& paths, bool fullscreenActive, Face& face, WindowFrame& window,
                  PictureLoader& loader, Desktop& desktop);

// Reads [Manual], sizes the manual viewer and loads its eight pages.
void loadManualPages(const SkinPaths& paths, ManualFrame& manual, PictureLoader& loader);

// The picture files the loaders look for, by the names Config.ini gives them, for a host that fetches
// them before the loaders run: the skin images' files, the full-screen backdrop's and logo's, and the
// manual's eight pages.
struct SkinPictureFiles {
    std::vector<std::string> images;
    std::vector<std::string> fullScreen;
    std::vector<std::string> manual;
};
SkinPictureFiles skinPictureFiles(const SkinPaths& paths);

} // namespace brelko
