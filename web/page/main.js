// The page's start: the core's module and the skin's configuration fetched together, the skin's
// pictures fetched and decoded, the handheld started with every segment lit, then the splash (or, when
// it skips itself, its Play at once). ?skin=URL takes the skin from another folder served over HTTP.

import { PageAudio } from './audio.js';
import { Core } from './core.js';
import { FaceCanvas } from './face.js';
import { Input } from './input.js';
import { Pictures, writeFile } from './pictures.js';
import { Windows } from './windows.js';

const dataFolder = '/skin';

// A skin's pictures packed into one file (web/pack_skin.mjs): each file's bytes by its address.
function unpack(bytes) {
  const files = new Map();
  if (bytes === null || bytes.byteLength < 4) {
    return files;
  }
  const length = new DataView(bytes).getUint32(0, true);
  const index = JSON.parse(new TextDecoder().decode(new Uint8Array(bytes, 4, length)));
  for (const [path, [offset, size]] of Object.entries(index)) {
    files.set(path, new Uint8Array(bytes, 4 + length + offset, size));
  }
  return files;
}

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
    this.ended = false;
    this.version = '';
    this.samplesFetched = null;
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
    return this.pictures.fetchAll(this.module.FS, this.core.pictureFiles(group), (path) => this.skinUrl(path),
      (path) => this.skinPath(path));
  }

  async start() {
    const configuration = fetch(new URL('Config.ini', this.skinBase)).then(
      (response) => (response.ok ? response.arrayBuffer() : null), () => null);
    const pack = fetch(new URL('skin.pack', this.skinBase)).then(
      (response) => (response.ok ? response.arrayBuffer() : null), () => null)
      .then((bytes) => this.pictures.unpacked(unpack(bytes)));
    const module = await createBrelko({ page: this });
    this.module = module;
    this.core = new Core(module);
    this.version = module.ccall('brelko_version', 'string', [], []);
    module.FS.mkdir(dataFolder);
    module.FS.chdir(dataFolder);
    const config = await configuration;
    if (config !== null) {
      writeFile(module.FS, `${dataFolder}/Config.ini`, new Uint8Array(config));
    }
    this.core.create(dataFolder);
    this.windows = new Windows(this);
    this.input = new Input(this);
    if (config !== null) {
      await pack;
      await this.fetchPictures(0);
    }
    this.core.start();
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
      this.fetchSamples();
    }
  }

  // The six samples, fetched once into the data folder for the sound output to open.
  fetchSamples() {
    this.samplesFetched ??= Promise.all(this.core.sampleFiles().map(async (file) => {
      try {
        const response = await fetch(this.skinUrl(file));
        if (response.ok) {
          writeFile(this.module.FS, `${dataFolder}/${file}`, new Uint8Array(await response.arrayBuffer()));
        }
      } catch {
        // A sample the server does not give is missing, as a file not on the disk.
      }
    }));
    return this.samplesFetched;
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

  async loadManual() {
    await this.fetchPictures(2);
    this.core.loadManual();
  }

  async loadFullscreenPictures() {
    await this.fetchPictures(1);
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
