#include "web/page_host.h"

#include <emscripten/emscripten.h>
#include <utility>

namespace brelko {

namespace {

int buttonIndex(const Image& image, ImageId id) {
    switch (id) {
    case ImageId::btn_game_a_top:
        return static_cast<int>(LogicalButton::GameA);
    case ImageId::btn_game_b_top:
        return static_cast<int>(LogicalButton::GameB);
    case ImageId::btn_time_top:
        return static_cast<int>(LogicalButton::Time);
    case ImageId::btn_1_nw_top:
        return static_cast<int>(LogicalButton::NW);
    case ImageId::btn_2_ne_top:
        return static_cast<int>(LogicalButton::NE);
    case ImageId::btn_3_sw_top:
        return static_cast<int>(LogicalButton::SW);
    case ImageId::btn_4_se_top:
        return static_cast<int>(LogicalButton::SE);
    default:
        return image.mouse == MouseRole::MenuButton ? 7 : -1;
    }
}

} // namespace

PageHost::PageHost(std::string dataFolder) {
    paths_.configPath = std::move(dataFolder) + "/Config.ini";
    face_.onChange = [this](ImageId, const Rect& rect) { window_.changed(rect); };
    controllers_.onButton = [this](LogicalButton button, bool down) { controllerButton(button, down); };
    // The in-window menu's frame lies at the top-left corner, closed: only the symbol shows.
    face_.setRect(ImageId::btn_game_menu_background, {0, 0, 36, 32});
    face_.setRect(ImageId::btn_game_menu_top, {0, 0, 36, 32});
}

void PageHost::start() {
    loadSkin();
    handheld_.startUp();
    random_.seed(static_cast<std::uint64_t>(emscripten_get_now() * 1000) ^
                 static_cast<std::uint64_t>(emscripten_random() * 4294967296.0));
    handheld_.setMode(ModeAllSegments);
}

void PageHost::loadSkin() {
    Gfx_Load_Game_Skin(paths_, fullscreen_, face_, window_, pictures_, desktop_);
    if (fullscreen_ && !face_.image(ImageId::btn_game_menu_background).picture) {
        face_.setPicture(ImageId::btn_game_menu_background, gameMenuPicture());
    }
}

// Either of the desktop's outputs is sound on; the page has the browser's one.
PageSound PageHost::storedSound() {
    const std::optional<SoundChoice> choice = storedSoundChoice(settings_.read(setting::SoundMode));
    if (!choice) {
        return PageSound::Unchosen;
    }
    return *choice == SoundChoice::NoSound ? PageSound::Off : PageSound::On;
}

bool PageHost::splashAtStart() {
    return settings_.read(setting::SplashScreen);
}

bool PageHost::splashSkips() {
    return storedSound() != PageSound::Unchosen && !splashAtStart();
}

SoundChoice PageHost::choiceOf(PageSound sound) {
    return sound == PageSound::On ? SoundChoice::SoundServer : SoundChoice::NoSound;
}

bool PageHost::play(PageSound sound, bool showAtStart) {
    const SoundChoice choice = choiceOf(sound);
    sound_.choose(choice);
    settings_.write(setting::SoundMode, soundChoiceEntry(choice).stored);
    if (sound_.enabled() && !sound_.Snd_Open()) {
        return false;
    }
    settings_.write(setting::SplashScreen, showAtStart);
    handheld_.setMode(ModeAllSegments);
    return true;
}

void PageHost::switchSound(PageSound sound) {
    const SoundChoice choice = choiceOf(sound);
    if (choice == sound_.choice()) {
        return;
    }
    settings_.write(setting::SoundMode, soundChoiceEntry(choice).stored);
    sound_.switchTo(choice);
}

PageSound PageHost::sound() const {
    return sound_.enabled() ? PageSound::On : PageSound::Off;
}

void PageHost::setVolume(int volume) {
    settings_.write(setting::Volume, volume);
}

void PageHost::setMuted(bool muted) {
    settings_.write(setting::Muted, muted);
}

void PageHost::pauseInBackground() {
    if (settings_.read(setting::PauseInBackground)) {
        handheld_.pause();
    }
}

void PageHost::setFullscreen(bool on) {
    fullscreen_ = on;
    window_.setFullscreen(on);
    settings_.write(setting::FullscreenMode, on);
    loadSkin();
}

bool PageHost::fullscreenChosen() {
    return settings_.read(setting::FullscreenMode);
}

void PageHost::loadManual() {
    Gfx_Load_Manual_Pages(paths_, manual_, pictures_);
}

int PageHost::pointAt(int x, int y) const {
    const ImageId id = face_.hitTest(x, y);
    return id == ImageId::Count ? -1 : buttonIndex(face_.image(id), id);
}

void PageHost::buttonDown(int button) {
    handheld_.press(static_cast<LogicalButton>(button));
}

void PageHost::buttonUp(int button) {
    handheld_.release(static_cast<LogicalButton>(button));
}

void PageHost::keyDown(int virtualKey) {
    if (virtualKey != 0) {
        handheld_.keyDown(virtualKey);
    }
}

void PageHost::keyUp(int virtualKey) {
    if (virtualKey != 0) {
        handheld_.keyUp(virtualKey);
    }
}

// The binding as it is at the press; its release goes out with the same key even if the binding changes.
void PageHost::controllerButton(LogicalButton button, bool down) {
    int& key = controllerKeys_[static_cast<int>(button)];
    if (!down) {
        keyUp(std::exchange(key, 0));
        return;
    }
    key = handheld_.keyBindings()[static_cast<int>(button) + 1].VirtualKey;
    keyDown(key);
}

} // namespace brelko
