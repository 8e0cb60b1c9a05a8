#include "desktop/qt/qsettings_text_store.h"

#include "platform/one_line.h"
#include "platform/regular_file.h"
#include "platform/settings_file.h"
#include "platform/settings_location.h"
#include "platform/settings_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
// or stuck, and the window does not wait for it. At the end of the run nothing waits for the window any
// more, and the last save waits a few seconds before it gives up.
constexpr int kLockWaitMs = 250;
constexpr int kLastLockWaitMs = 4000;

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

// Earlier versions of the program read the file through QSettings, which tells a changed file from an
// unchanged one by its size and its modification time to the millisecond, so a file of the same size that
// replaces another within the same millisecond would go unseen by such a copy. The new file, written and not
// yet in place, is dated at least a millisecond after the one it replaces. A file system that cannot set the
// time keeps the file as written: its content is right either way.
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

// QLockFile does not say why it could not make its file: a byte written to a nameless file in the same
// folder tells (a full disk, a read-only one, a folder that may not be written).
std::string whyNoFileIsMade(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, "x", 1) == 1;
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    return written || error == EOPNOTSUPP || error == EISDIR
               ? QT_TRANSLATE_NOOP("QSettingsTextStore", "its lock file cannot be made")
               : std::strerror(error);
}

} // namespace

// Nothing is created where anything at all stands already: not through a link, not onto a special file.
// A file or folder the values cannot go to is told of at once, not at the first change of a setting.
void QSettingsTextStore::open() {
    path_ = settingsFilePath();
    open_ = true;
    troubleTold_ = false;
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    removeSettingsLitter(path_);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
    }
    const SettingsFileKind kind = settingsFileKind(path_);
    if (kind == SettingsFileKind::TooLarge || kind == SettingsFileKind::Foreign) {
        troubled(kind == SettingsFileKind::TooLarge
                     ? QT_TRANSLATE_NOOP("QSettingsTextStore", "it is larger than 1 MiB")
                     : QT_TRANSLATE_NOOP("QSettingsTextStore", "it is not a regular file"));
    } else if (::access(path_.parent_path().c_str(), W_OK | X_OK) != 0 ||
               (kind == SettingsFileKind::Regular && ::access(path_.c_str(), W_OK) != 0)) {
        troubled(std::strerror(errno));
    }
}

// Standard error has the English line; the box's message is in the user's language.
void QSettingsTextStore::troubled(const std::string& why) {
    static constexpr const char* kMessage = QT_TRANSLATE_NOOP(
        "QSettingsTextStore",
        "The settings cannot be saved in %1: %2. They are kept in memory while the program runs.");
    const QString path = QString::fromStdString(oneLine(path_.string()));
    if (!troubleTold_) {
        troubleTold_ = true;
        std::fprintf(
            stderr, "brelko: %s\n",
            QString::fromLatin1(kMessage).arg(path, QString::fromStdString(why)).toStdString().c_str());
        std::fflush(stderr);
    }
    if (onTrouble) {
        onTrouble(QCoreApplication::translate("QSettingsTextStore", kMessage)
                      .arg(path, QCoreApplication::translate("QSettingsTextStore", why.c_str()))
                      .toStdString());
    }
}

std::vector<std::string> QSettingsTextStore::unsavedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : unsaved_) {
        names.push_back(entry.first);
    }
    return names;
}

void QSettingsTextStore::close() {
    if (!open_) {
        return;
    }
    if (!saveWaiting(kLastLockWaitMs)) {
        std::string values;
        for (const auto& [name, entry] : unsaved_) {
            values += (values.empty() ? "" : ", ") + oneLine(name) + "=" + oneLine(entry.text);
        }
        std::fprintf(stderr, "brelko: these settings are not saved in %s: %s\n",
                     oneLine(path_.string()).c_str(), values.c_str());
        std::fflush(stderr);
    }
    unsaved_.clear();
    open_ = false;
    path_.clear();
}

std::optional<std::string> QSettingsTextStore::stored(const std::string& name) {
    if (settingsFileKind(path_) != SettingsFileKind::Regular) {
        return std::nullopt;
    }
    const std::optional<std::string> text = readRegularFile(path_.string(), kMaxSettingsFileBytes);
    return text ? settingsValue(*text, name) : std::nullopt;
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
    return saveWaiting(kLockWaitMs);
}

bool QSettingsTextStore::saveWaiting(int lockWaitMs) {
    if (!open_ || unsaved_.empty()) {
        return open_;
    }
    const fs::path lock = path_.string() + ".lock";
    const fs::path clearingLock = path_.string() + ".lock.rmlock";
    const SettingsFileKind kind = settingsFileKind(path_);
    if (kind == SettingsFileKind::Foreign || kind == SettingsFileKind::TooLarge) {
        troubled(kind == SettingsFileKind::TooLarge
                     ? QT_TRANSLATE_NOOP("QSettingsTextStore", "it is larger than 1 MiB")
                     : QT_TRANSLATE_NOOP("QSettingsTextStore", "it is not a regular file"));
        return false;
    }
    if (!lockPlaceUsable(lock) || !lockPlaceUsable(clearingLock)) {
        troubled(QT_TRANSLATE_NOOP("QSettingsTextStore",
                                   "something other than a lock file stands in its lock's place"));
        return false;
    }
    removeOwnerlessLock(localName(clearingLock));
    removeOwnerlessLock(localName(lock));
    QLockFile held(localName(lock));
    if (!held.tryLock(lockWaitMs)) {
        troubled(held.error() == QLockFile::LockFailedError
                     ? QT_TRANSLATE_NOOP("QSettingsTextStore", "another copy of the program holds its lock")
                     : whyNoFileIsMade(path_.parent_path()));
        return false;
    }
    const std::optional<std::string> failure = saveLocked();
    if (failure) {
        troubled(*failure);
    }
    return !failure;
}

void QSettingsTextStore::dropKeptBy(const std::string& text) {
    for (auto entry = unsaved_.begin(); entry != unsaved_.end();) {
        if (entry->second.keeps && entry->second.keeps(settingsValue(text, entry->first))) {
            entry = unsaved_.erase(entry);
        } else {
            ++entry;
        }
    }
}

std::optional<std::string> QSettingsTextStore::saveLocked() {
    const SettingsFileKind kind = settingsFileKind(path_);
    if (kind == SettingsFileKind::Foreign || kind == SettingsFileKind::TooLarge) {
        return QT_TRANSLATE_NOOP("QSettingsTextStore", "it was replaced by something else");
    }
    std::string before;
    struct stat replaced {};
    if (kind == SettingsFileKind::Regular) {
        if (::stat(path_.c_str(), &replaced) != 0) {
            return std::strerror(errno);
        }
        std::optional<std::string> text = readRegularFile(path_.string(), kMaxSettingsFileBytes);
        if (!text) {
            return QT_TRANSLATE_NOOP("QSettingsTextStore", "it cannot be read");
        }
        before = std::move(*text);
    }
    dropKeptBy(before);
    std::string after = before;
    for (const auto& [name, entry] : unsaved_) {
        if (settingsValue(after, name) != entry.text) {
            after = withSettingsValue(after, name, entry.text);
        }
    }
    if (after != before) {
        QSaveFile file(localName(path_));
        const auto size = static_cast<qint64>(after.size());
        if (!file.open(QIODevice::WriteOnly) || file.write(after.data(), size) != size || !file.flush()) {
            return file.errorString().toStdString();
        }
        dateAfter(file.handle(), replaced);
        if (!file.commit()) {
            return file.errorString().toStdString();
        }
    }
    unsaved_.clear();
    return std::nullopt;
}

std::string QSettingsTextStore::fileName() const {
    return open_ ? path_.string() : std::string();
}

} // namespace brelko
