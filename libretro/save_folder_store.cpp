#include "libretro/save_folder_store.h"

#include "platform/regular_file.h"
#include "platform/settings_file.h"
#include "platform/settings_text.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace brelko {

namespace {

// Writes the text to a new file beside the old one, puts it on disk and renames it over the old one, so
// a run ended at any moment leaves the old file or the new one.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool whole = written == text.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole || std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string SaveFolderStore::current() {
    if (settingsFileKind(file_) == SettingsFileKind::Regular) {
        if (std::optional<std::string> text = readRegularFile(file_.string(), kMaxSettingsFileBytes)) {
            kept_ = std::move(*text);
        }
    }
    return kept_;
}

std::optional<std::string> SaveFolderStore::read(const std::string& name) {
    return settingsValue(current(), name);
}

bool SaveFolderStore::write(const std::string& name, const std::string& text) {
    const SettingsFileKind kind = settingsFileKind(file_);
    kept_ = withSettingsValue(current(), name, text);
    return (kind == SettingsFileKind::Regular || kind == SettingsFileKind::Absent) &&
           replaceFile(file_, kept_);
}

} // namespace brelko
