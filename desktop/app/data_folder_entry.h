#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brelko {

// The folders a run reads from: the data folder with its skin, sounds and texts, and the program's own
// data folder, which lends a skin given with --skin the samples it does not bring.
struct DataFolders {
    std::filesystem::path data;
    std::filesystem::path own;
};

// Settles the data folder before anything is loaded, the folder given with --skin or else the data folder
// of the executable, and makes it the working folder, as a desktop shortcut's start-in folder would: every
// relative name of the skin, the sounds and the texts then resolves there, whatever folder the program was
// started from. Without --skin, when it cannot be entered the working folder stays, and the missing
// Config.ini is reported when the skin loads. A folder given with --skin that does not exist, is not a
// folder or holds no Config.ini, an empty name among them, is refused with one line "brelko: DIR: what is
// missing" on standard error (a line break or other control character in DIR written as its C escape, an
// empty DIR as ""),
// and nothing is returned. Folder names are taken as the bytes they are, in no encoding.
std::optional<DataFolders> enterDataFolder(const std::optional<std::string>& skinFolder);

} // namespace brelko
