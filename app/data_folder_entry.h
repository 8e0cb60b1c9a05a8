#pragma once

#include <QString>
#include <filesystem>

namespace brelko {

// Settles the data folder before anything is loaded, the folder given with --skin or else the data folder
// of the executable, and makes it the working folder, as a desktop shortcut's start-in folder would: every
// relative name of the skin, the sounds and the texts then resolves there, whatever folder the program was
// started from. When it cannot be entered the working folder stays, and the missing Config.ini is reported
// when the skin loads. Needs the application object.
std::filesystem::path enterDataFolder(const QString& skinFolder);

} // namespace brelko
