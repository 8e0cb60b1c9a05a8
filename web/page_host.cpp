#include "web/page_host.h"

#include "host/background_pause.h"
#include "host/game_menu_layout.h"
#include "host/image_buttons.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <utility>

namespace brelko {

namespace {

EM_JS(void, pageNoticeChanged, (), { Module.page.notices.changed(); });

// What the script is told a point holds besides the seven buttons.
constexpr int kMenuSymbol = 7;
constexpr int kNothing = -1;

} // namespace

PageHost::PageHost(std::string dataFolder) {
    paths_.configPath = std::move(dataFolder) + "/Config.ini";
    face_.onChange = [this](ImageId id, const Rect& rect) { window_.changed(id, rect); };
    controllers_.onButton = [this](LogicalButton button, bool down) {
        controllerPresses_.button(button, down);
    };
    // The in-window menu's frame lies at the top-left corner, closed: only the symbol shows.
    game_menu::placeAtCorner(face_);
    notices_.onChange = [] { pageNoticeChanged(); };
}

void PageHost::start() {
    window_.setLook(storedLcdLook(settings_));
    loadSkin();
    handheld_.startUp();
    random_.seed(static_cast<std::uint64_t>(emscripten_get_now() * 1000) ^
                 static_cast<std::uint64_t>(emscripten_random() * 4294967296.0));
    handheld_.setMode(ModeAllSegments);
}

void PageHost::loadSkin() {
    loadGameSkin(paths_, fullscreen_, face_, window_, pictures_, desktop_);
    if (fullscreen_ && !face_.image(ImageId::btn_game_menu_background).picture) {
        face_.setPicture(ImageId::btn_game_menu_background, gameMenuPicture());
    }
    // In a window the layout only hides the full screen's backdrop and logo: their pictures are let go,
    // so that the page holds none it does not show, of whatever density; full screen loads them anew.
    if (!fullscreen_) {
        face_.clearPicture(ImageId::im_backdrop);
        face_.clearPicture(ImageId::im_backdrop_logo);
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
    if (sound_.enabled() && !sound_.openOutput()) {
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
    brelko::pauseInBackground(handheld_, settings_);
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

void PageHost::loadManual(int density) {
    manual_.setPageDensity(density);
    loadManualPages(paths_, manual_, pictures_);
}

int PageHost::pointAt(int x, int y) const {
    const ImageId id = face_.hitTest(x, y);
    if (id == ImageId::Count) {
        return kNothing;
    }
    if (const std::optional<LogicalButton> button = buttonOfImage(id)) {
        return static_cast<int>(*button);
    }
    return face_.image(id).mouse == MouseRole::MenuButton ? kMenuSymbol : kNothing;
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

} // namespace brelko
