#pragma once

#include "platform/text_store.h"

#include <filesystem>
#include <string>

namespace brelko {

// The settings in a file of the front end's save folder, in the desktop's settings format ([General]
// with one name=value line each), so they survive like a cartridge's save and read the same as the
// desktop's file. Each read and write takes the file as it is then, so a value another run stored stays;
// a write replaces the file whole through a new file renamed over it. A place that holds no regular file
// of a settings file's size (a folder, a device, a huge file), or a folder that cannot be written, keeps
// the values in memory for the run; a write then returns false.
class SaveFolderStore : public TextStore {
public:
    explicit SaveFolderStore(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

    const std::filesystem::path& file() const { return file_; }

private:
    // The file's text now, or the text kept in memory when the file cannot be used.
    std::string current();

    std::filesystem::path file_;
    std::string kept_;
};

} // namespace brelko
