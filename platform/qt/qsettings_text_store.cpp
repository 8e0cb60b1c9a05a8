#include "platform/qt/qsettings_text_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

namespace brelko {

QSettingsTextStore::QSettingsTextStore() = default;
QSettingsTextStore::~QSettingsTextStore() = default;

namespace {

std::unique_ptr<QSettings> makeSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Orvantis"), QStringLiteral("Brelko50"));
}

// A writer killed between creating the settings file's lock and writing its owner into it leaves the
// lock empty, with no owner to ask; QSettings would wait half a minute before taking it over. The same
// goes for the second lock it takes while it clears a dead writer's lock. A live writer fills its lock
// at once, so a lock that stays empty for a quarter of a second is such a leftover and is removed.
void removeOwnerlessLock(const QString& lock) {
    constexpr qint64 kOwnerlessAfterMs = 250;
    for (;;) {
        const QFileInfo info(lock);
        if (!info.exists() || info.size() != 0) {
            return;
        }
        if (info.lastModified().msecsTo(QDateTime::currentDateTime()) >= kOwnerlessAfterMs) {
            QFile::remove(lock);
            return;
        }
        QThread::msleep(10);
    }
}

void removeOwnerlessLocks(const QString& settingsFile) {
    removeOwnerlessLock(settingsFile + QStringLiteral(".lock.rmlock"));
    removeOwnerlessLock(settingsFile + QStringLiteral(".lock"));
}

} // namespace

void QSettingsTextStore::open() {
    settings_ = makeSettings();
    const QString path = settings_->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
}

void QSettingsTextStore::close() {
    settings_.reset();
    unsaved_.clear();
}

std::optional<std::string> QSettingsTextStore::read(const std::string& name) {
    const QString key = QString::fromStdString(name);
    if (!settings_ || !settings_->contains(key)) {
        return std::nullopt;
    }
    // A value that is not a single text (a list, for one) reads as empty, so its reader's default applies.
    return settings_->value(key).toString().toStdString();
}

// A text the file already holds is not written again: with nothing to change, syncing only looks at the
// file (and reads it again when another run changed it), so the comparison is with what is on the disk.
bool QSettingsTextStore::holds(const std::string& name, const std::string& text) {
    const QString key = QString::fromStdString(name);
    settings_->sync();
    return settings_->status() == QSettings::NoError && settings_->contains(key) &&
           settings_->value(key).toString() == QString::fromStdString(text);
}

// Values that did not reach the disk are written again with every later write, so they land as soon
// as the disk can be reached. QSettings never clears an error once it is set, hence the fresh object.
bool QSettingsTextStore::write(const std::string& name, const std::string& text) {
    if (!settings_) {
        return false;
    }
    if (unsaved_.empty() && holds(name, text)) {
        return true;
    }
    unsaved_[name] = text;
    if (settings_->status() != QSettings::NoError) {
        settings_ = makeSettings();
    }
    for (const auto& [key, value] : unsaved_) {
        settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    removeOwnerlessLocks(settings_->fileName());
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        return false;
    }
    unsaved_.clear();
    return true;
}

std::string QSettingsTextStore::fileName() const {
    return settings_ ? settings_->fileName().toStdString() : std::string();
}

} // namespace brelko
