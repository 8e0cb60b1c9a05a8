#include "platform/qt/qsettings_text_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace brelko {

QSettingsTextStore::QSettingsTextStore() = default;
QSettingsTextStore::~QSettingsTextStore() = default;

void QSettingsTextStore::open() {
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Orvantis"), QStringLiteral("Brelko50"));
    const QString path = settings_->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
}

void QSettingsTextStore::close() {
    settings_.reset();
}

std::optional<std::string> QSettingsTextStore::read(const std::string& name) {
    const QString key = QString::fromStdString(name);
    if (!settings_ || !settings_->contains(key)) {
        return std::nullopt;
    }
    // A value that is not a single text (a list, for one) reads as empty, so its reader's default applies.
    return settings_->value(key).toString().toStdString();
}

bool QSettingsTextStore::write(const std::string& name, const std::string& text) {
    if (!settings_) {
        return false;
    }
    settings_->setValue(QString::fromStdString(name), QString::fromStdString(text));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::string QSettingsTextStore::fileName() const {
    return settings_ ? settings_->fileName().toStdString() : std::string();
}

} // namespace brelko
