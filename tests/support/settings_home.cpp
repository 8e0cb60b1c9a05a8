#include "tests/support/settings_home.h"

#include "desktop/qt/qsettings_text_store.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brelko::test {

const QString& settingsHome() {
    static QTemporaryDir folder;
    static const QString home = [] {
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (folder.path() + QStringLiteral("/cache")).toUtf8());
        return folder.path();
    }();
    return home;
}

void clearStoredSettings() {
    settingsHome();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvantis"),
                       QStringLiteral("Brelko50"));
    settings.clear();
    settings.sync();
}

void storeSetting(const std::string& name, const std::string& text) {
    settingsHome();
    QSettingsTextStore store;
    store.open();
    ASSERT_TRUE(store.write(name, text));
    store.close();
}

std::optional<std::string> storedSetting(const std::string& name) {
    settingsHome();
    QSettingsTextStore store;
    store.open();
    return store.read(name);
}

} // namespace brelko::test
