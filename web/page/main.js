// The page's start: the core's module and the skin's configuration fetched together, the skin's
// pictures fetched and decoded, the handheld started with every segment lit, then the splash (or, when
// it skips itself, its Play at once). ?skin=URL takes the skin from another folder served over HTTP.

import { PageAudio } from './audio.js';
import { Core } from './core.js';
import { FaceCanvas } from './face.js';
import { Input } from './input.js';
import { useKeyTables } from './keys.js';
import { Notices, noticeTexts } from './notices.js';
import { keepAlso, keepFiles, keepOffline } from './offline.js';
import { Pictures, writeFile } from './pictures.js';
import { downloadScreenshot } from './screenshot.js';
import { SkinProblem, fetchLimited, fetchSkinFile, readAnswer, unpack } from './skin_files.js';
import { pageText } from './texts.js';
import { Windows } from './windows.js';

const dataFolder = '/skin';

// Whether the browser keeps what the page stores: it may refuse, with its storage for the site switched
// off or full.
function storageKeeps() {
  const probe = 'brelko-storage-check';
  try {
    localStorage.setItem(probe, '1');
    localStorage.removeItem(probe);
    return true;
  } catch {
    return false;
  }
}

const storageRefused = pageText('This browser does not let the page keep its settings and best scores: its storage for ' +
  'this site is switched off or full. The game plays, but what it would keep is forgotten when the page closes.');

class Page {
  constructor() {
    const parameter = new URLSearchParams(location.search).get('skin');
    this.skinBase = new URL(parameter ?? 'skin/', location.href);
    if (!this.skinBase.pathname.endsWith('/')) {
      this.skinBase.pathname += '/';
    }
    this.pictures = new Pictures();
    this.face = new FaceCanvas(document.getElementById('face'), this.pictures);
    this.face.mayShow = () => !this.ended;
    this.audio = new PageAudio();
    this.notices = new Notices(this);
    this.ended = false;
    this.version = '';
    this.samplesFetched = null;
    this.densePacks = new Map(); // density -> its pack's reading, done once while its pictures are held
    this.loads = 0; // fetches of pictures and the loads that take them, under way
    this.sharpened = ''; // the density and groups the skin was last laid out anew for
    this.sharpening = null;
  }

  // A file of the skin by its path in the skin's folder, from its name in the data folder or relative
  // to it; and its address, none for a file outside the folder.
  skinPath(path) {
    return path.startsWith(dataFolder + '/') ? path.slice(dataFolder.length + 1) : path;
  }

  skinUrl(path) {
    const relative = this.skinPath(path);
    return relative.startsWith('/') ? null : new URL(relative, this.skinBase).href;
  }

  // The pictures of a group the core names: 0 the face's, 1 the full screen's, 2 the manual's.
  fetchPictures(group) {
    return this.fetchFiles(this.core.pictureFiles(group), group);
  }

  fetchFiles(files, group, density = 1) {
    return this.pictures.fetchAll(files, (path) => this.skinUrl(path), group, density);
  }

  // Runs a fetch of pictures with the load of the core's that takes them, as one piece: once none is
  // under way, and every decoding has ended, every picture no load took is let go, and the packs of a
  // density no longer held are fetched anew when it is needed again. No piece is under way (`loads` is
  // 0) only once that is done.
  async loading(work) {
    ++this.loads;
    try {
      return await work();
    } finally {
      if (this.loads === 1) {
        await this.pictures.settled();
      }
      if (--this.loads === 0) {
        this.pictures.letGo();
        for (const density of this.densePacks.keys()) {
          if (!this.pictures.holds(density)) {
            this.densePacks.delete(density);
          }
        }
      }
    }
  }

  // Every picture of the groups that a load may take, decoded.
  async decodeGroups(groups) {
    await this.pictures.decodeGroups(groups);
  }

  // The default skin's files of a higher density that the page took, kept for use with no server too.
  keepDense(urls) {
    if (this.defaultSkin() && urls.length > 0) {
      keepFiles(urls);
    }
  }

  // The skin's pack of the face's pictures at a density (skin@2x.pack and so on), taken once; none when
  // the server has none or it is past its limit or damaged: the pictures are then fetched one by one.
  densePack(density) {
    if (!this.densePacks.has(density)) {
      this.densePacks.set(density, (async () => {
        try {
          const url = new URL(`skin@${density}x.pack`, this.skinBase).href;
          const packed = await fetchLimited(url, `skin@${density}x.pack`, this.limits.pictures);
          if (packed !== null) {
            this.pictures.unpacked(unpack(packed), dataFolder, density);
            this.keepDense([url]);
          }
        } catch {
          // Without the pack each picture is asked for on its own.
        }
      })());
    }
    return this.densePacks.get(density);
  }

  // A group's pictures at a density where the skin brings them: for each picture, its files of that
  // density in turn until one is there. The face's come from the density's pack where there is one.
  async fetchDensePictures(group, density) {
    if (group === 0) {
      await this.densePack(density);
    }
    const fetched = [];
    await Promise.all(this.core.pictureFiles(group).map(async (file) => {
      for (const candidate of this.core.densityFiles(file, density)) {
        const packed = this.pictures.files.has(candidate);
        await this.fetchFiles([candidate], group, density);
        if (this.module.FS.analyzePath(candidate).exists) {
          if (!packed) {
            fetched.push(this.skinUrl(candidate));
          }
          return;
        }
      }
    }));
    this.keepDense(fetched);
  }

  // The face as sharp as the screen shows it: once the screen needs another density than the skin was
  // laid out for, the pictures of that density are fetched (the face's, and full screen the full
  // screen's) and the skin laid out anew with them, where it brings them; those of the density left
  // are let go. Asked after every change of the face's size or place, never within one.
  sharpenSoon() {
    this.sharpening ??= new Promise((done) => setTimeout(done)).then(() => this.loading(async () => {
      const density = this.face.neededDensity();
      const groups = this.face.fullscreen ? [0, 1] : [0];
      const wanted = `${density} ${groups}`;
      if (this.ended || wanted === this.sharpened || (density === this.face.density && density === 1)) {
        return;
      }
      this.sharpened = wanted;
      if (density > 1) {
        await Promise.all(groups.map((group) => this.fetchDensePictures(group, density)));
      }
      await this.decodeGroups(groups);
      if (this.face.neededDensity() === density) {
        this.core.reloadSkin();
      }
    })).finally(() => {
      this.sharpening = null;
    });
  }

  // The skin's configuration and its pack of pictures, each within its limit, the pack checked whole and
  // decoding; the configuration's bytes, null when the server has none. A SkinProblem when either is
  // past its limit or damaged, or the server does not let the page read them.
  async readSkin(configuration, pack) {
    const config = await readAnswer(await configuration, 'Config.ini', this.limits.text);
    const packed = config === null ? null : await readAnswer(await pack, 'skin.pack', this.limits.pictures);
    if (packed !== null) {
      this.pictures.unpacked(unpack(packed), dataFolder);
    }
    return config;
  }

  async start() {
    // Both asked for while the module loads; a refusal is handled once the module can show it.
    const [configuration, pack] = ['Config.ini', 'skin.pack'].map((name) => {
      const answer = fetchSkinFile(new URL(name, this.skinBase).href);
      answer.catch(() => {});
      return answer;
    });
    const module = await createBrelko({ page: this });
    this.module = module;
    this.core = new Core(module);
    useKeyTables(this.core);
    this.version = module.ccall('brelko_version', 'string', [], []);
    this.limits = this.core.fileLimits();
    this.pictures.start(module.FS, this.limits.pictures);
    module.FS.mkdir(dataFolder);
    module.FS.chdir(dataFolder);
    let config = null;
    let problem = null;
    try {
      config = await this.readSkin(configuration, pack);
    } catch (error) {
      if (!(error instanceof SkinProblem)) {
        throw error;
      }
      problem = error.message;
    }
    if (config !== null) {
      writeFile(module.FS, `${dataFolder}/Config.ini`, config);
    }
    this.core.create(dataFolder);
    // The handheld's notices follow its pause once it exists.
    this.core.afterCalls = () => this.notices.followPause();
    this.windows = new Windows(this);
    this.input = new Input(this);
    if (problem !== null) {
      this.core.skinUnreadable(problem);
      return;
    }
    await this.loading(async () => {
      if (config !== null) {
        await this.fetchPictures(0);
      }
      this.core.start();
    });
    this.face.onFit = () => this.sharpenSoon();
    this.sharpenSoon();
    keepOffline();
    if (this.defaultSkin()) {
      keepAlso('skin');
    }
    document.addEventListener('visibilitychange', () => this.visibilityChanged());
    if (this.ended) {
      return;
    }
    if (this.core.splashSkips()) {
      await this.play(this.core.storedSound(), this.core.splashAtStart());
    } else {
      // The splash shows the handheld's first frame, drawn once the start has been handled.
      await null;
      this.windows.showSplash();
    }
    if (!storageKeeps()) {
      this.windows.error(storageRefused);
    }
  }

  defaultSkin() {
    return this.skinBase.href === new URL('skin/', location.href).href;
  }

  // The six samples, fetched once into the data folder for the sound output to open, when a sound
  // output is first chosen.
  fetchSamples() {
    if (this.samplesFetched === null && this.defaultSkin()) {
      keepAlso('samples');
    }
    this.samplesFetched ??= Promise.all(this.core.sampleFiles().map(async (file) => {
      try {
        const bytes = await fetchLimited(this.skinUrl(file), file, this.limits.sample);
        if (bytes !== null) {
          writeFile(this.module.FS, `${dataFolder}/${file}`, bytes);
        }
      } catch {
        // A sample the server does not give, or one past the limit, is missing, as a file not on the disk.
      }
    }));
    return this.samplesFetched;
  }

  // A text file of the skin for the viewer, null when the server has none. A SkinProblem when it is
  // past the limit or the server does not let the page read it.
  async skinText(name) {
    const bytes = await fetchLimited(this.skinUrl(name), `'${name}'`, this.limits.text);
    return bytes === null ? null : new TextDecoder().decode(bytes);
  }

  // The splash's Play: 0 for sound on, 2 for none.
  async play(sound, atStart) {
    if (sound === 0) {
      await this.fetchSamples();
    }
    return this.core.play(sound, atStart);
  }

  // The sound menu's output: 0 for sound on, 2 for none.
  async switchSound(sound) {
    if (sound === 0) {
      await this.fetchSamples();
    }
    this.core.switchSound(sound);
  }

  fullscreenChosen() {
    return this.module.ccall('brelko_fullscreen_chosen', 'number', [], []) !== 0;
  }

  // The manual's pages at a density, where the skin brings them, else its own.
  loadManual(density) {
    return this.loading(async () => {
      await this.fetchPictures(2);
      if (density > 1) {
        await this.fetchDensePictures(2, density);
      }
      await this.decodeGroups([2]);
      this.core.loadManual(density);
    });
  }

  // The skin laid out anew in a window or full screen, every picture it may take decoded first; the full
  // screen's pictures fetched as it comes.
  layOut(fullscreen) {
    return this.loading(async () => {
      if (fullscreen) {
        await this.fetchPictures(1);
      }
      await this.decodeGroups(fullscreen ? [0, 1] : [0]);
      this.face.fullscreen = fullscreen;
      this.core.setFullscreen(fullscreen);
    });
  }

  // The handheld's picture downloaded, the notice naming its file.
  async screenshot() {
    const name = await downloadScreenshot(this.face.canvas, new Date());
    if (name !== null) {
      this.notices.show(noticeTexts.screenshot(name));
    }
  }

  // A hidden tab's timers are held back by the browser: a running game pauses while it is hidden, and
  // on its return the clock catches up at once. The game goes on at the player's next press.
  visibilityChanged() {
    if (document.visibilityState === 'visible') {
      this.core.catchUp();
    } else {
      this.core.pause();
    }
  }
}

const page = new Page();
window.brelkoPage = page;
page.start();
