#include "platform/settings_location.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace brelko {

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

fs::path homeFolder() {
    const std::string home = environment("HOME");
    if (!home.empty()) {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path("/");
}

fs::path configurationFolder() {
    fs::path given = environment("XDG_CONFIG_HOME");
    if (given.empty() || !given.is_absolute()) {
        return homeFolder() / ".config";
    }
    std::error_code error;
    static bool reported = false;
    if (fs::exists(given, error) && !fs::is_directory(given, error) && !reported) {
        reported = true;
        std::fprintf(stderr, "brelko: XDG_CONFIG_HOME %s is not a folder: the settings are not stored\n",
                     given.c_str());
    }
    return given;
}

} // namespace

fs::path settingsFilePath() {
    return configurationFolder() / "Orvantis" / "Brelko50.conf";
}

} // namespace brelko
