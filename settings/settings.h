#pragma once

#include "platform/settings_store.h"
#include "settings/stored_settings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace brelko {

// Reads and writes the stored settings by their declarations, as text values in the store, and tells
// whoever listens to a setting each value written to it, so windows showing one setting follow each
// other's changes.
class Settings {
public:
    explicit Settings(TextStore& text) : store_(text) {}
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A listener for as long as this object lives; moving it moves the listening along.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class Settings;
        Subscription(Settings* settings, int id) : settings_(settings), id_(id) {}
        void end();

        Settings* settings_ = nullptr;
        int id_ = 0;
    };

    // The stored value, or the setting's own default (or the one given) when it is missing or unreadable.
    bool read(const Setting<bool>& setting) { return read(setting, setting.fallback); }
    bool read(const Setting<bool>& setting, bool fallback);
    std::int32_t read(const Setting<std::int32_t>& setting) { return read(setting, setting.fallback); }
    std::int32_t read(const Setting<std::int32_t>& setting, std::int32_t fallback);

    // The member of a family named by name: read with the family's default, and stored.
    std::int32_t read(const SettingFamily<std::int32_t>& family, const std::string& name);
    void write(const SettingFamily<std::int32_t>& family, const std::string& name, std::int32_t value);

    // Stores the value as the setting's declaration keeps it, then tells the setting's listeners the
    // value it now has, which is also returned: a value this run did not change is not stored again, and
    // a lower value of a setting that keeps the highest gives way to the higher one stored.
    bool write(const Setting<bool>& setting, bool value);
    std::int32_t write(const Setting<std::int32_t>& setting, std::int32_t value);
    // Stores the value whatever is stored (a reset), then tells the listeners.
    void replace(const Setting<std::int32_t>& setting, std::int32_t value);

    // Calls the listener with every value written to the setting from now on.
    template <typename T>
    [[nodiscard]] Subscription onChange(const Setting<T>& setting, std::function<void(T)> listener) {
        return subscribe(setting.key, [listener = std::move(listener)](std::int32_t value) {
            listener(static_cast<T>(value));
        });
    }

private:
    struct Listener {
        std::string key;
        std::function<void(std::int32_t)> call;
    };

    Subscription subscribe(const char* key, std::function<void(std::int32_t)> call);
    void announce(const char* key, std::int32_t value);

    SettingsStore store_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

} // namespace brelko
