#include "desktop/qt/qsettings_text_store.h"

#include "platform/regular_file.h"
#include "platform/settings_file.h"
#include "platform/settings_location.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace brelko {

namespace fs = std::filesystem;

QSettingsTextStore::QSettingsTextStore() = default;

QSettingsTextStore::~QSettingsTextStore() {
    close();
}

namespace {

// Another run holds the lock only while it writes a few hundred bytes; one that holds it longer is stopped
// or stuck, and the window does not wait for it.
constexpr int kLockWaitMs = 250;

QString localName(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

// A writer killed between creating the settings file's lock and writing its owner into it leaves the
// lock empty, with no owner to ask; QSettings would wait half a minute before taking it over. The same
// goes for the second lock it takes while it clears a dead writer's lock. A live writer fills its lock
// at once, so a lock that stays empty for a quarter of a second is such a leftover and is removed; so
// is one dated in the future, which no clock catches up with soon.
void removeOwnerlessLock(const QString& lock) {
    constexpr qint64 kOwnerlessAfterMs = 250;
    for (;;) {
        const QFileInfo info(lock);
        if (!info.exists() || info.size() != 0) {
            return;
        }
        if (std::llabs(info.lastModified().msecsTo(QDateTime::currentDateTime())) >= kOwnerlessAfterMs) {
            QFile::remove(lock);
            return;
        }
        QThread::msleep(10);
    }
}

// QSettings tells a changed file from an unchanged one by its size and its modification time to the
// millisecond, so a file of the same size that replaces another within the same millisecond would go
// unseen by every reader, this run's and another copy's. The new file, written and not yet in place, is
// dated at least a millisecond after the one it replaces. A file system that cannot set the time keeps
// the file as written: its content is right either way.
void dateAfter(int fd, const struct stat& replaced) {
    struct stat written {};
    if (::fstat(fd, &written) != 0) {
        return;
    }
    using std::chrono::milliseconds;
    using std::chrono::nanoseconds;
    using std::chrono::seconds;
    const auto millisecondOf = [](const timespec& t) {
        return std::chrono::floor<milliseconds>(seconds(t.tv_sec) + nanoseconds(t.tv_nsec));
    };
    const milliseconds before = millisecondOf(replaced.st_mtim);
    if (millisecondOf(written.st_mtim) > before) {
        return;
    }
    const auto after = before + milliseconds(1);
    const auto whole = std::chrono::floor<seconds>(after);
    const timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(whole.count()), static_cast<long>(nanoseconds(after - whole).count())}};
    ::futimens(fd, times);
}

} // namespace

// Nothing is created where anything at all stands already: not through a link, not onto a special file.
void QSettingsTextStore::open() {
    path_ = settingsFilePath();
    open_ = true;
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
    }
}

void QSettingsTextStore::close() {
    if (!open_) {
        return;
    }
    save();
    reader_.reset();
    unsaved_.clear();
    open_ = false;
    path_.clear();
}

std::optional<std::string> QSettingsTextStore::stored(const std::string& name) {
    if (settingsFileKind(path_) != SettingsFileKind::Regular) {
        reader_.reset();
        return std::nullopt;
    }
    // Syncing a reader with nothing to write only looks at the file, and reads it again when it changed.
    if (reader_) {
        reader_->sync();
    } else {
        reader_ = std::make_unique<QSettings>(localName(path_), QSettings::IniFormat);
    }
    const QString key = QString::fromStdString(name);
    if (!reader_->contains(key)) {
        return std::nullopt;
    }
    // A value that is not a single text (a list, for one) reads as empty, so its reader's default applies.
    return reader_->value(key).toString().toStdString();
}

std::optional<std::string> QSettingsTextStore::read(const std::string& name) {
    if (!open_) {
        return std::nullopt;
    }
    const auto found = unsaved_.find(name);
    if (found == unsaved_.end()) {
        return stored(name);
    }
    if (!found->second.keeps) {
        return found->second.text;
    }
    std::optional<std::string> onDisk = stored(name);
    if (!found->second.keeps(onDisk)) {
        return found->second.text;
    }
    unsaved_.erase(found);
    return onDisk;
}

bool QSettingsTextStore::write(const std::string& name, const std::string& text) {
    return writeUnless(name, text, {});
}

bool QSettingsTextStore::writeUnless(const std::string& name, const std::string& text,
                                     const KeepsStored& keeps) {
    if (!open_) {
        return false;
    }
    unsaved_[name] = {text, keeps};
    return save();
}

bool QSettingsTextStore::save() {
    if (!open_ || unsaved_.empty()) {
        return open_;
    }
    const fs::path lock = path_.string() + ".lock";
    const fs::path clearingLock = path_.string() + ".lock.rmlock";
    if (settingsFileKind(path_) == SettingsFileKind::Foreign || !lockPlaceUsable(lock) ||
        !lockPlaceUsable(clearingLock)) {
        return false;
    }
    removeOwnerlessLock(localName(clearingLock));
    removeOwnerlessLock(localName(lock));
    QLockFile held(localName(lock));
    if (!held.tryLock(kLockWaitMs)) {
        return false;
    }
    return saveLocked();
}

void QSettingsTextStore::dropKeptByFile() {
    for (auto entry = unsaved_.begin(); entry != unsaved_.end();) {
        if (entry->second.keeps && entry->second.keeps(stored(entry->first))) {
            entry = unsaved_.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool QSettingsTextStore::saveLocked() {
    const SettingsFileKind kind = settingsFileKind(path_);
    if (kind == SettingsFileKind::Foreign) {
        return false;
    }
    std::string before;
    struct stat replaced {};
    if (kind == SettingsFileKind::Regular) {
        if (::stat(path_.c_str(), &replaced) != 0) {
            return false;
        }
        std::optional<std::string> text = readRegularFile(path_.string(), kMaxSettingsFileBytes);
        if (!text) {
            return false;
        }
        before = std::move(*text);
    }
    dropKeptByFile();
    std::string after = before;
    for (const auto& [name, entry] : unsaved_) {
        if (stored(name) != entry.text) {
            after = withSettingsValue(after, name, entry.text);
        }
    }
    if (after != before) {
        QSaveFile file(localName(path_));
        const auto size = static_cast<qint64>(after.size());
        if (!file.open(QIODevice::WriteOnly) || file.write(after.data(), size) != size || !file.flush()) {
            return false;
        }
        dateAfter(file.handle(), replaced);
        if (!file.commit()) {
            return false;
        }
    }
    unsaved_.clear();
    return true;
}

std::string QSettingsTextStore::fileName() const {
    return open_ ? path_.string() : std::string();
}

} // namespace brelko
