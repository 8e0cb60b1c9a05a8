#pragma once

#include <filesystem>

namespace brelko {

// The per-user settings file, Orvantis/Brelko50.conf in the user's configuration folder: $XDG_CONFIG_HOME
// when it holds an absolute path (a relative one is ignored, as the XDG base-directory rules say), else
// .config in the home folder, which is $HOME or, when that is unset or empty, the one the password
// database gives the user. A $XDG_CONFIG_HOME that names something other than a folder is reported once
// on standard error; the settings then stay in memory, since nothing can be stored below it.
std::filesystem::path settingsFilePath();

} // namespace brelko
