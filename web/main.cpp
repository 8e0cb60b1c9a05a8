// The page's entry: the handheld's host made once the page has fetched the skin's files into the data
// folder, and the functions the page's script calls, each the page's side of one thing the desktop's
// windows do.

#include "display/picture_budget.h"
#include "display/picture_density.h"
#include "display/skin_loader.h"
#include "host/key_tables.h"
#include "host/lcd_look.h"
#include "platform/ini_file.h"
#include "platform/program_identity.h"
#include "platform/virtual_key_codes.h"
#include "sound/volume.h"
#include "sound/wav_check.h"
#include "web/page_desktop.h"
#include "web/page_host.h"

#include <emscripten/emscripten.h>
#include <memory>
#include <string>

using namespace brelko;

namespace {

std::unique_ptr<PageHost> host;

// Lines of text kept until the next call, for the script to read.
const char* lines(const std::vector<std::string>& items) {
    static std::string text;
    text.clear();
    for (const std::string& item : items) {
        text += item;
        text += '\n';
    }
    return text.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void brelko_create(const char* dataFolder) {
    host = std::make_unique<PageHost>(dataFolder);
}

// 0: the skin images' files, 1: the full-screen pictures, 2: the manual's pages.
EMSCRIPTEN_KEEPALIVE const char* brelko_picture_files(int group) {
    const SkinPictureFiles files = skinPictureFiles(host->paths());
    return lines(group == 0 ? files.images : group == 1 ? files.fullScreen : files.manual);
}

// The files that may hold a picture at a density, in the order the skin loader takes them.
EMSCRIPTEN_KEEPALIVE const char* brelko_density_files(const char* path, int density) {
    std::vector<std::string> files = {densityFileName(path, density, false)};
    if (const std::string png = densityFileName(path, density, true); png != files.front()) {
        files.push_back(png);
    }
    return lines(files);
}

// The skin laid out anew, at the density the page's screen needs now.
EMSCRIPTEN_KEEPALIVE void brelko_reload_skin() {
    host->loadSkin();
}

EMSCRIPTEN_KEEPALIVE const char* brelko_sample_files() {
    std::vector<std::string> files;
    for (int id = 0; id < SampleCount; ++id) {
        files.emplace_back(sampleFile(static_cast<SampleId>(id)));
    }
    return lines(files);
}

// The desktop's limits on a skin's files, which the page keeps as it fetches them (doubles: the picture
// budget need not fit an int).
EMSCRIPTEN_KEEPALIVE double brelko_text_file_limit() {
    return static_cast<double>(IniFile::kMaxFileBytes);
}

EMSCRIPTEN_KEEPALIVE double brelko_picture_budget() {
    return static_cast<double>(kPictureBudgetBytes);
}

EMSCRIPTEN_KEEPALIVE double brelko_sample_file_limit() {
    return static_cast<double>(kMaxMixedSampleBytes);
}

// A skin whose configuration the page could not take (past its limit, a damaged pack, a server that does
// not let the page read it): the missing configuration's message with what was wrong, and the end, as the
// desktop ends without its Config.ini.
EMSCRIPTEN_KEEPALIVE void brelko_skin_unreadable(const char* reason) {
    PageDesktop desktop;
    desktop.showError(std::string(kConfigMissingMessage) + "\n\n" + reason);
    desktop.requestTermination();
}

EMSCRIPTEN_KEEPALIVE const char* brelko_version() {
    return kVersion;
}

EMSCRIPTEN_KEEPALIVE void brelko_start() {
    host->start();
}

EMSCRIPTEN_KEEPALIVE void brelko_compose() {
    host->window().compose();
}

EMSCRIPTEN_KEEPALIVE void brelko_catch_up() {
    host->timers().catchUp();
}

EMSCRIPTEN_KEEPALIVE int brelko_stored_sound() {
    return static_cast<int>(host->storedSound());
}

EMSCRIPTEN_KEEPALIVE int brelko_splash_at_start() {
    return host->splashAtStart() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brelko_splash_skips() {
    return host->splashSkips() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brelko_play(int sound, int splashAtStart) {
    return host->play(static_cast<PageSound>(sound), splashAtStart != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_set_fullscreen(int on) {
    host->setFullscreen(on != 0);
}

// Pause: the game's pause and resume, and pausing in the background as the stored choice says.
EMSCRIPTEN_KEEPALIVE void brelko_pause() {
    host->handheld().pause();
}

EMSCRIPTEN_KEEPALIVE void brelko_resume() {
    host->handheld().resume();
}

EMSCRIPTEN_KEEPALIVE int brelko_paused() {
    return host->handheld().paused() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_pause_in_background() {
    host->pauseInBackground();
}

EMSCRIPTEN_KEEPALIVE int brelko_pause_in_background_chosen() {
    return host->settings().read(setting::PauseInBackground) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_choose_pause_in_background(int on) {
    host->settings().write(setting::PauseInBackground, on != 0);
}

// The notices below the LCD: one shown for 1.5 s, the pause's held while paused (the script looks after
// each of its calls into the core), the text to draw now, and whether they are on.
EMSCRIPTEN_KEEPALIVE void brelko_show_notice(const char* text) {
    host->notices().show(text);
}

EMSCRIPTEN_KEEPALIVE void brelko_follow_pause(const char* text) {
    host->notices().followPause(host->handheld().paused(), text);
}

EMSCRIPTEN_KEEPALIVE const char* brelko_notice() {
    return host->notices().text().c_str();
}

EMSCRIPTEN_KEEPALIVE int brelko_show_notices_chosen() {
    return host->notices().enabled() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_choose_show_notices(int on) {
    host->settings().write(setting::ShowNotices, on != 0);
}

// The LCD's look: the unlit segments' strength (0 to 2) plus 4 for the shadow and 8 for the response, and
// the choice stored and drawn.
EMSCRIPTEN_KEEPALIVE int brelko_lcd_look() {
    const LcdLookOptions& look = host->window().look();
    return static_cast<int>(look.unlit) + (look.shadow ? 4 : 0) + (look.response ? 8 : 0);
}

EMSCRIPTEN_KEEPALIVE void brelko_choose_lcd_look(int unlit, int shadow, int response) {
    host->settings().write(setting::LcdUnlitSegments, unlit);
    host->settings().write(setting::LcdShadow, shadow != 0);
    host->settings().write(setting::LcdResponse, response != 0);
    host->window().setLook(storedLcdLook(host->settings()));
}

// The sound menu: the volume steps, the volume and mute, the output.
EMSCRIPTEN_KEEPALIVE const char* brelko_volume_steps() {
    std::vector<std::string> steps;
    for (std::int32_t step : kVolumeSteps) {
        steps.push_back(std::to_string(step));
    }
    return lines(steps);
}

EMSCRIPTEN_KEEPALIVE int brelko_volume() {
    return host->volume();
}

EMSCRIPTEN_KEEPALIVE void brelko_set_volume(int volume) {
    host->setVolume(volume);
}

EMSCRIPTEN_KEEPALIVE int brelko_muted() {
    return host->muted() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_set_muted(int muted) {
    host->setMuted(muted != 0);
}

EMSCRIPTEN_KEEPALIVE int brelko_sound() {
    return static_cast<int>(host->sound());
}

EMSCRIPTEN_KEEPALIVE void brelko_switch_sound(int sound) {
    host->switchSound(static_cast<PageSound>(sound));
}

EMSCRIPTEN_KEEPALIVE int brelko_fullscreen_chosen() {
    return host->fullscreenChosen() ? 1 : 0;
}

// The manual's pages at the density its window needs, where the skin brings them.
EMSCRIPTEN_KEEPALIVE void brelko_load_manual(int density) {
    host->loadManual(density);
}

EMSCRIPTEN_KEEPALIVE int brelko_manual_page(int n) {
    return pageHandleOf(host->manual().page(n));
}

EMSCRIPTEN_KEEPALIVE int brelko_manual_width() {
    return host->manual().clientWidth();
}

EMSCRIPTEN_KEEPALIVE int brelko_manual_height() {
    return host->manual().clientHeight();
}

EMSCRIPTEN_KEEPALIVE int brelko_point_at(int x, int y) {
    return host->pointAt(x, y);
}

// The hint over a point as its text, with %1 for the value, and the value, for the page to translate each.
EMSCRIPTEN_KEEPALIVE const char* brelko_hint_text_at(int x, int y) {
    const ImageId id = host->face().hitTest(x, y);
    return id == ImageId::Count ? "" : host->face().image(id).hintText;
}

EMSCRIPTEN_KEEPALIVE const char* brelko_hint_value_at(int x, int y) {
    const ImageId id = host->face().hitTest(x, y);
    return id == ImageId::Count ? "" : host->face().image(id).hintValue.c_str();
}

EMSCRIPTEN_KEEPALIVE void brelko_button_down(int button) {
    host->buttonDown(button);
}

EMSCRIPTEN_KEEPALIVE void brelko_button_up(int button) {
    host->buttonUp(button);
}

EMSCRIPTEN_KEEPALIVE void brelko_key_down(int virtualKey) {
    host->keyDown(virtualKey);
}

EMSCRIPTEN_KEEPALIVE void brelko_key_up(int virtualKey) {
    host->keyUp(virtualKey);
}

EMSCRIPTEN_KEEPALIVE void brelko_pad_button(int pad, int button, int down) {
    host->controllers().buttonChanged(pad, static_cast<PadButton>(button), down != 0);
}

EMSCRIPTEN_KEEPALIVE void brelko_pad_stick(int pad, int stick, int value) {
    host->controllers().stickMoved(pad, static_cast<PadStick>(stick), value);
}

EMSCRIPTEN_KEEPALIVE void brelko_pad_removed(int pad) {
    host->controllers().removed(pad);
}

EMSCRIPTEN_KEEPALIVE void brelko_reset_high_scores() {
    host->handheld().resetHighScores();
}

EMSCRIPTEN_KEEPALIVE void brelko_write_splash_at_start(int on) {
    host->settings().write(setting::SplashScreen, on != 0);
}

// The key settings: the 40 key names, binding n (0..6, in button order) as an index into them, the
// dialog's rows (caption, the label's left, top, width and alignment, the list's left and top, a line
// each, tab-separated) and the entries of each row's list.
EMSCRIPTEN_KEEPALIVE const char* brelko_key_names() {
    const KeyNameList& names = host->handheld().state().keyNames;
    return lines({names.begin(), names.end()});
}

EMSCRIPTEN_KEEPALIVE int brelko_key_binding(int n) {
    return n >= 0 && n < 7 ? host->handheld().keyBindings()[n].nameIndex : -1;
}

EMSCRIPTEN_KEEPALIVE const char* brelko_key_rows() {
    std::vector<std::string> rows;
    for (const KeyDialogRow& row : kKeyDialogRows) {
        rows.push_back(std::string(row.caption) + '\t' + std::to_string(row.label.left) + '\t' +
                       std::to_string(row.label.top) + '\t' + std::to_string(row.label.width) + '\t' +
                       (row.alignedRight ? "right" : "left") + '\t' + std::to_string(row.list.left) + '\t' +
                       std::to_string(row.list.top));
    }
    return lines(rows);
}

EMSCRIPTEN_KEEPALIVE const char* brelko_key_entries() {
    const std::array<std::string, kKeyCount> entries = keyListEntries();
    return lines({entries.begin(), entries.end()});
}

// The virtual-key codes the script knows by name, "name code" a line, and a key's code by its place on
// the keyboard (the event's code).
EMSCRIPTEN_KEEPALIVE const char* brelko_named_keys() {
    std::vector<std::string> keys;
    for (const NamedKey& key : kNamedKeys) {
        keys.push_back(std::string(key.name) + ' ' + std::to_string(key.code));
    }
    return lines(keys);
}

EMSCRIPTEN_KEEPALIVE int brelko_virtual_key(const char* code) {
    return virtualKeyOfKeyCode(code);
}

// Whether a key presses one of the handheld's buttons: one of the seven bound keys or an arrow.
EMSCRIPTEN_KEEPALIVE int brelko_key_presses(int virtualKey) {
    for (const KeyBinding& binding : host->handheld().keyBindings()) {
        if (binding.virtualKey == virtualKey) {
            return 1;
        }
    }
    return virtualKey >= vk::Left && virtualKey <= vk::Down ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void brelko_apply_key_bindings(int b1, int b2, int b3, int b4, int b5, int b6, int b7) {
    host->handheld().applyKeyBindings({b1, b2, b3, b4, b5, b6, b7});
}

// What the LCD shows, for the page's tests: a line with the digit at each of the four positions (a
// space for a dark one), then the names of the visible images, a line each.
EMSCRIPTEN_KEEPALIVE const char* brelko_lcd() {
    const Face& face = host->face();
    constexpr ImageId positions[] = {ImageId::im_panel_digit_pos_1, ImageId::im_panel_digit_pos_2,
                                     ImageId::im_panel_digit_pos_3, ImageId::im_panel_digit_pos_4};
    std::string digits;
    for (ImageId position : positions) {
        char shown = ' ';
        for (int digit = 0; digit <= 9; ++digit) {
            const ImageId glyph = static_cast<ImageId>(index(ImageId::im_panel_number_0) + digit);
            const PictureRef& picture = face.image(position).picture;
            if (picture && picture == face.image(glyph).picture) {
                shown = static_cast<char>('0' + digit);
            }
        }
        digits += shown;
    }
    std::vector<std::string> shown{digits};
    for (int i = 0; i < kImageCount; ++i) {
        if (face.image(static_cast<ImageId>(i)).visible) {
            shown.emplace_back(imageName(static_cast<ImageId>(i)));
        }
    }
    return lines(shown);
}

// The rectangle of an image, by its name: left, top, width and height.
EMSCRIPTEN_KEEPALIVE const char* brelko_image_rect(const char* name) {
    static std::string text;
    text.clear();
    for (int i = 0; i < kImageCount; ++i) {
        if (imageName(static_cast<ImageId>(i)) == name) {
            const Rect& rect = host->face().image(static_cast<ImageId>(i)).rect;
            text = std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                   std::to_string(rect.width) + " " + std::to_string(rect.height);
        }
    }
    return text.c_str();
}

// What the tests read back: the mode and the score.
EMSCRIPTEN_KEEPALIVE int brelko_mode() {
    return host->handheld().state().currentMode;
}

EMSCRIPTEN_KEEPALIVE int brelko_score() {
    return host->handheld().state().score;
}

EMSCRIPTEN_KEEPALIVE int brelko_high_score(int game) {
    return game == 0 ? host->handheld().state().hiScoreA : host->handheld().state().hiScoreB;
}
}
