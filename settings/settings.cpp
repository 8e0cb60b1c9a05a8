#include "settings/settings.h"

#include <algorithm>
#include <vector>

namespace brelko {

Settings::Subscription::Subscription(Subscription&& other) noexcept
    : settings_(std::exchange(other.settings_, nullptr)), id_(other.id_) {}

Settings::Subscription& Settings::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        end();
        settings_ = std::exchange(other.settings_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

Settings::Subscription::~Subscription() {
    end();
}

void Settings::Subscription::end() {
    if (settings_ != nullptr) {
        settings_->listeners_.erase(id_);
        settings_ = nullptr;
    }
}

bool Settings::read(const Setting<bool>& setting, bool fallback) {
    return store_.readBool(setting.key, fallback);
}

std::int32_t Settings::read(const Setting<std::int32_t>& setting, std::int32_t fallback) {
    const std::int32_t value = store_.readInteger(setting.key, fallback);
    return value >= setting.lowest && value <= setting.highest ? value : fallback;
}

bool Settings::write(const Setting<bool>& setting, bool value) {
    store_.writeBool(setting.key, value);
    announce(setting.key, value ? 1 : 0);
    return value;
}

std::int32_t Settings::write(const Setting<std::int32_t>& setting, std::int32_t value) {
    if (setting.kept == Kept::Highest) {
        store_.writeInteger(setting.key, value, WriteRule::IfHigher);
        value = std::max(value, store_.readInteger(setting.key, value));
    } else {
        store_.writeInteger(setting.key, value);
    }
    announce(setting.key, value);
    return value;
}

void Settings::replace(const Setting<std::int32_t>& setting, std::int32_t value) {
    store_.writeInteger(setting.key, value, WriteRule::Always);
    announce(setting.key, value);
}

namespace {

std::string memberKey(const SettingFamily<std::int32_t>& family, const std::string& name) {
    return std::string(family.key) + "_" + name;
}

} // namespace

std::int32_t Settings::read(const SettingFamily<std::int32_t>& family, const std::string& name) {
    return store_.readInteger(memberKey(family, name), family.fallback);
}

void Settings::write(const SettingFamily<std::int32_t>& family, const std::string& name, std::int32_t value) {
    store_.writeInteger(memberKey(family, name), value);
}

Settings::Subscription Settings::subscribe(const char* key, std::function<void(std::int32_t)> call) {
    const int id = nextId_++;
    listeners_.emplace(id, Listener{key, std::move(call)});
    return Subscription(this, id);
}

// A listener may end its own or another's subscription while being told, so the calls are collected
// first and each is checked for still being there before it runs.
void Settings::announce(const char* key, std::int32_t value) {
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_) {
        if (listener.key == key) {
            ids.push_back(id);
        }
    }
    for (int id : ids) {
        const auto found = listeners_.find(id);
        if (found != listeners_.end()) {
            const std::function<void(std::int32_t)> call = found->second.call;
            call(value);
        }
    }
}

} // namespace brelko
