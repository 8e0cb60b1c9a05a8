#pragma once

#include <QString>
#include <optional>
#include <string>

namespace brelko::test {

// The test binary's own settings home: on the first call XDG_CONFIG_HOME is pointed at a fresh
// temporary folder, removed when the binary ends, and XDG_CACHE_HOME at a folder inside it. QSettings reads
// the variable when it is first used, so this is called before anything else touches the settings.
const QString& settingsHome();

// Forgets every stored setting. Done through QSettings itself, whose cache of the file outlives a
// removal behind its back.
void clearStoredSettings();

// Writes a setting as an earlier run would have left it.
void storeSetting(const std::string& name, const std::string& text);
// A stored setting as it is on the disk now.
std::optional<std::string> storedSetting(const std::string& name);

} // namespace brelko::test
