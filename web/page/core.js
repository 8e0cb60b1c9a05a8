// The handheld's core in its WebAssembly module, by the functions its host exports.

import { pageText } from './texts.js';

function lines(text) {
  return text.split('\n').filter((line) => line !== '');
}

export class Core {
  constructor(module) {
    this.module = module;
    // Called once the calls of the moment are done, whichever they were: a pause begins and ends in many
    // of them.
    this.afterCalls = null;
    let looking = false;
    const called = () => {
      if (!looking && this.afterCalls !== null) {
        looking = true;
        queueMicrotask(() => {
          looking = false;
          this.afterCalls?.();
        });
      }
    };
    const call = (name, result, args) => {
      const wrapped = module.cwrap(name, result, args);
      return (...values) => {
        const answer = wrapped(...values);
        called();
        return answer;
      };
    };
    const ccall = (...values) => {
      const answer = module.ccall(...values);
      called();
      return answer;
    };
    this.create = call('brelko_create', null, ['string']);
    this.start = call('brelko_start', null, []);
    this.pictureFiles = (group) => lines(ccall('brelko_picture_files', 'string', ['number'], [group]));
    // The files that may hold a picture at a density, the first that exists serving it.
    this.densityFiles = (path, density) => lines(ccall('brelko_density_files', 'string', ['string', 'number'], [path, density]));
    this.reloadSkin = call('brelko_reload_skin', null, []);
    this.sampleFiles = () => lines(ccall('brelko_sample_files', 'string', [], []));
    this.catchUp = call('brelko_catch_up', null, []);
    // The desktop's limits on what a skin's files may take: a text file's bytes, the decoded pictures'
    // bytes together, a sample file's bytes.
    this.fileLimits = () => ({
      text: call('brelko_text_file_limit', 'number', [])(),
      pictures: call('brelko_picture_budget', 'number', [])(),
      sample: call('brelko_sample_file_limit', 'number', [])(),
    });
    this.skinUnreadable = call('brelko_skin_unreadable', null, ['string']);
    this.storedSound = call('brelko_stored_sound', 'number', []);
    this.splashAtStart = () => call('brelko_splash_at_start', 'number', [])() !== 0;
    this.splashSkips = () => call('brelko_splash_skips', 'number', [])() !== 0;
    this.play = (sound, atStart) => ccall('brelko_play', 'number', ['number', 'number'], [sound, atStart ? 1 : 0]) !== 0;
    this.setFullscreen = (on) => ccall('brelko_set_fullscreen', null, ['number'], [on ? 1 : 0]);
    this.loadManual = call('brelko_load_manual', null, ['number']);
    this.manualPage = call('brelko_manual_page', 'number', ['number']);
    this.manualWidth = call('brelko_manual_width', 'number', []);
    this.manualHeight = call('brelko_manual_height', 'number', []);
    this.pointAt = call('brelko_point_at', 'number', ['number', 'number']);
    const hintText = call('brelko_hint_text_at', 'string', ['number', 'number']);
    const hintValue = call('brelko_hint_value_at', 'string', ['number', 'number']);
    this.hintAt = (x, y) => pageText(hintText(x, y), pageText(hintValue(x, y)));
    this.buttonDown = call('brelko_button_down', null, ['number']);
    this.buttonUp = call('brelko_button_up', null, ['number']);
    this.keyDown = call('brelko_key_down', null, ['number']);
    this.keyUp = call('brelko_key_up', null, ['number']);
    this.padButton = (pad, button, down) => ccall('brelko_pad_button', null, ['number', 'number', 'number'], [pad, button, down ? 1 : 0]);
    this.padStick = call('brelko_pad_stick', null, ['number', 'number', 'number']);
    this.padRemoved = call('brelko_pad_removed', null, ['number']);
    this.resetHighScores = call('brelko_reset_high_scores', null, []);
    this.pause = call('brelko_pause', null, []);
    this.resume = call('brelko_resume', null, []);
    this.paused = () => call('brelko_paused', 'number', [])() !== 0;
    this.pauseInBackground = call('brelko_pause_in_background', null, []);
    this.pauseInBackgroundChosen = () => call('brelko_pause_in_background_chosen', 'number', [])() !== 0;
    this.choosePauseInBackground = (on) => ccall('brelko_choose_pause_in_background', null, ['number'], [on ? 1 : 0]);
    this.volumeSteps = () => lines(ccall('brelko_volume_steps', 'string', [], [])).map(Number);
    this.volume = call('brelko_volume', 'number', []);
    this.setVolume = call('brelko_set_volume', null, ['number']);
    this.muted = () => call('brelko_muted', 'number', [])() !== 0;
    this.setMuted = (on) => ccall('brelko_set_muted', null, ['number'], [on ? 1 : 0]);
    this.sound = call('brelko_sound', 'number', []);
    this.switchSound = call('brelko_switch_sound', null, ['number']);
    this.writeSplashAtStart = (on) => ccall('brelko_write_splash_at_start', null, ['number'], [on ? 1 : 0]);
    this.keyNames = () => lines(ccall('brelko_key_names', 'string', [], []));
    this.keyBinding = call('brelko_key_binding', 'number', ['number']);
    this.keyRows = () => lines(ccall('brelko_key_rows', 'string', [], [])).map((line) => {
      const [caption, left, top, width, align, listLeft, listTop] = line.split('\t');
      return { caption, label: [Number(left), Number(top), Number(width)], align, list: [Number(listLeft), Number(listTop)] };
    });
    this.keyEntries = () => lines(ccall('brelko_key_entries', 'string', [], []));
    this.namedKeys = () => Object.fromEntries(lines(ccall('brelko_named_keys', 'string', [], [])).map((line) => {
      const [name, code] = line.split(' ');
      return [name, Number(code)];
    }));
    this.virtualKey = call('brelko_virtual_key', 'number', ['string']);
    this.keyPresses = (key) => call('brelko_key_presses', 'number', ['number'])(key) !== 0;
    this.applyKeyBindings = (names) => ccall('brelko_apply_key_bindings', null, names.map(() => 'number'), names);
    this.lcd = () => {
      const [digits, ...images] = ccall('brelko_lcd', 'string', [], []).split('\n');
      return { digits, images: images.filter((name) => name !== '') };
    };
    this.imageRect = (name) => ccall('brelko_image_rect', 'string', ['string'], [name]).split(' ').map(Number);
    this.mode = call('brelko_mode', 'number', []);
    this.score = call('brelko_score', 'number', []);
    this.highScore = call('brelko_high_score', 'number', ['number']);
    this.showNotice = call('brelko_show_notice', null, ['string']);
    // Looks at the pause itself, so it is no call to look after.
    this.followPause = module.cwrap('brelko_follow_pause', null, ['string']);
    this.notice = module.cwrap('brelko_notice', 'string', []);
    this.showNoticesChosen = () => call('brelko_show_notices_chosen', 'number', [])() !== 0;
    this.chooseShowNotices = (on) => ccall('brelko_choose_show_notices', null, ['number'], [on ? 1 : 0]);
    // The LCD's look: { unlit: 0 to 2, shadow, response }, and a new one stored and drawn.
    this.lcdLook = () => {
      const look = call('brelko_lcd_look', 'number', [])();
      return { unlit: look & 3, shadow: (look & 4) !== 0, response: (look & 8) !== 0 };
    };
    this.chooseLcdLook = ({ unlit, shadow, response }) =>
      call('brelko_choose_lcd_look', null, ['number', 'number', 'number'])(unlit, shadow ? 1 : 0, response ? 1 : 0);
  }
}
