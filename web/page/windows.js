// The side windows as page elements: the splash, the context menu, key settings, the manual, the about
// card, the text viewer for Readme and Whatsnew, the error box, and full screen through the browser.
// One of them, or the handheld, holds the keyboard: the one last clicked or opened.

import { vk } from './keys.js';
import { noticeTexts } from './notices.js';
import { pageText, translatePage } from './texts.js';

// The program's addresses, as its about card and splash name them.
const addresses = {
  website: ['www.example.org/brelko', 'https://www.example.org/brelko/index.html'],
  email: ['team@example.org', 'mailto:team@example.org'],
  donation: [null, 'https://donate.example.net/brelko'],
};

const $ = (selector) => document.querySelector(selector);

// A finger's least target, in CSS pixels: the close buttons and, on a touch screen, the title bars
// that hold them keep this size whatever the scale of their window.
const touchTarget = 44;
const touchScreen = () => window.matchMedia('(any-pointer: coarse)').matches;

// A window larger than the viewport (a phone's) is shown smaller, whole and centred. A closable
// window's title bar is then as tall as a finger's target in the viewport's pixels, so it is left out
// of the height that scales.
function fit(element) {
  const title = element.classList.contains('closable') && touchScreen() ? element.querySelector('.title') : null;
  const bar = title === null ? 0 : touchTarget;
  const scaled = element.offsetHeight - (title?.offsetHeight ?? 0);
  const scale = Math.min(1, (window.innerWidth - 8) / element.offsetWidth, (window.innerHeight - 8 - bar) / scaled);
  element.style.setProperty('--unscale', String(1 / scale));
  // Rounded up, so that the scale's rounding never leaves a target a hair short.
  element.style.setProperty('--finger', `${Math.ceil(touchTarget / scale)}px`);
  element.style.transform = `translate(-50%, -50%) scale(${scale})`;
}

// What the page's error box adds to a message of the handheld's, for the page: the desktop's message
// stands as it is, and this says what it means in a browser.
const pageNotes = [
  ['Configuration file (Config.ini) not found.',
    pageText('The page could not read the skin\'s Config.ini from its server. Check the skin\'s address, then reload the page.')],
  ['Sound folder unproperly installed.',
    pageText('The page could not fetch the skin\'s sounds from its server. Reload the page to try again, or choose "(no sound)" to play silently.')],
];

// A text's paragraphs each on one line, for a viewer narrower than the 80 columns texts are written
// in: a line joins the one before it where both are plain prose (no indent, no run of blanks inside,
// no rule of = or -), so headings, lists and tables keep their lines.
function reflowed(text) {
  const prose = (line) => line !== '' && !/^\s/.test(line) && !/\S\s{2,}\S/.test(line) && !/^[=-]+$/.test(line);
  const lines = [];
  let joinable = false;
  for (const line of text.split(/\r?\n/)) {
    const plain = prose(line);
    if (joinable && plain) {
      lines[lines.length - 1] += ` ${line}`;
    } else {
      lines.push(line);
    }
    joinable = plain;
  }
  return lines.join('\n');
}

export class Windows {
  constructor(page) {
    translatePage(document.body);
    this.page = page;
    this.active = null; // the window holding the keyboard; null for the handheld
    this.manualPage = 1;
    this.manualLoaded = Promise.resolve(); // the last load of the manual's pages asked for
    this.manualAsked = 0; // the density of that load: none yet
    this.manualDensity = 1; // the density of the pages the manual shows
    this.opened = []; // the windows shown, the last shown last
    this.dismissed = false; // a tap beside a window closed it: its click is dropped
    this.menuPress = null; // the menu item the last press in the open menu began on
    for (const link of document.querySelectorAll('[data-open]')) {
      const [text, address] = addresses[link.dataset.open];
      if (text !== null) {
        link.textContent = text;
      }
      link.addEventListener('click', () => {
        this.openAddress(address);
        if (link.closest('#about')) {
          this.hide($('#about'));
        }
      });
    }
    // Each window is fitted again whenever its size or the viewport's changes: the manual grows when
    // its first page is drawn.
    const refit = new ResizeObserver((entries) => entries.forEach(({ target }) => {
      if (!target.hidden) {
        fit(target);
        if (target.id === 'manual') {
          this.followManual();
        }
      }
    }));
    for (const element of document.querySelectorAll('.window')) {
      element.addEventListener('pointerdown', () => { this.active = element; });
      refit.observe(element);
    }
    for (const button of document.querySelectorAll('.window .close')) {
      button.addEventListener('click', () => this.close(button.closest('.window')));
    }
    document.addEventListener('pointerdown', (event) => this.pressed(event), { capture: true });
    document.addEventListener('click', (event) => {
      if (this.dismissed) {
        this.dismissed = false;
        event.preventDefault();
        event.stopPropagation();
      }
    }, { capture: true });
    this.buildMenu();
    this.buildKeys();
    this.buildManual();
    $('.error-ok').addEventListener('click', () => this.closeError());
    document.addEventListener('fullscreenchange', () => this.fullscreenChanged());
    window.addEventListener('resize', () => {
      document.querySelectorAll('.window:not([hidden])').forEach(fit);
      this.followManual();
      if (this.menuOpen()) {
        this.placeMenu();
      }
    });
    page.face.onScreenTurned = () => page.layOut(true);
  }

  // A window is blocking while the handheld is not to be touched: before Play, and behind key settings.
  blocking() {
    return !$('#splash').hidden || !$('#keys').hidden || !$('#error').hidden;
  }

  // A press anywhere, before whatever it lands on: outside the open menu it closes the menu; else
  // outside the window on top it closes that window. A finger's or pen's press that closes either goes
  // no further, nor does its click, so a tap beside them never presses what lies behind; a mouse's
  // press beside the menu goes on to the handheld, as on the desktop.
  pressed(event) {
    this.dismissed = false;
    if (!event.target.closest('.window, .menu')) {
      this.active = null;
    }
    const finger = event.pointerType !== 'mouse';
    const top = this.opened.at(-1);
    if (this.menuOpen()) {
      if (event.target.closest('.menu')) {
        this.menuPress = event.target.closest('button');
        return;
      }
      this.closeMenu();
    } else if (finger && top !== undefined && top.classList.contains('closable') && !top.contains(event.target)) {
      this.close(top);
    } else {
      return;
    }
    if (finger) {
      event.preventDefault();
      event.stopPropagation();
      this.dismissed = true;
    }
  }

  // A side window shown takes the keyboard, and pauses a running game as the page's background.
  show(element) {
    element.hidden = false;
    this.active = element;
    this.opened = this.opened.filter((other) => other !== element).concat(element);
    fit(element);
    if (element.id !== 'splash' && element.id !== 'error') {
      this.page.core.pauseInBackground();
    }
  }

  hide(element) {
    element.hidden = true;
    this.opened = this.opened.filter((other) => other !== element);
    if (this.active === element) {
      this.active = null;
    }
  }

  // A window's close button, a tap beside it: key settings leave without their changes, the error box
  // as by its OK.
  close(element) {
    if (element.id === 'keys') {
      this.leaveKeys();
    } else if (element.id === 'error') {
      this.closeError();
    } else {
      this.hide(element);
    }
  }

  // The splash: its choices from the settings; Play opens the sound as chosen, stores the choices and
  // goes on to the handheld, full screen when that was the last choice.
  showSplash() {
    const core = this.page.core;
    $('.splash-title').textContent = document.title;
    $('.splash-version').textContent = pageText('Version %1 * Final *', this.page.version);
    const list = $('#splash-sound');
    const stored = core.storedSound();
    list.value = String(stored);
    if (stored < 0) {
      list.selectedIndex = -1;
    }
    const play = $('#splash-play');
    // A touch screen shows no tooltips: there the reason for the grey Play stands beside the list.
    const chosen = () => {
      play.disabled = list.selectedIndex < 0;
      play.title = play.disabled ? pageText('please select sound driver first') : '';
      $('#splash-hint').hidden = !play.disabled || !touchScreen();
    };
    list.addEventListener('change', chosen);
    chosen();
    $('#splash-at-start').checked = core.splashAtStart();
    play.addEventListener('click', () => this.play(Number(list.value), $('#splash-at-start').checked));
    this.drawSplashArt();
    this.show($('#splash'));
    list.focus();
  }

  async play(sound, atStart) {
    const fullscreen = this.page.fullscreenChosen();
    if (fullscreen) {
      this.enterFullscreen();
    }
    if (await this.page.play(sound, atStart)) {
      this.hide($('#splash'));
    }
  }

  // The splash's bands: the title on dark blue, the handheld on medium blue.
  drawSplashArt() {
    const context = $('.splash-art').getContext('2d');
    context.fillStyle = 'rgb(8, 41, 82)';
    context.fillRect(0, 0, 460, 50);
    context.fillStyle = 'rgb(24, 82, 148)';
    context.fillRect(0, 50, 460, 166);
    const face = this.page.face.canvas;
    const scale = Math.min(440 / face.width, 150 / face.height);
    const width = face.width * scale;
    const height = face.height * scale;
    context.imageSmoothingEnabled = true;
    context.drawImage(face, (460 - width) / 2, 58 + (150 - height) / 2, width, height);
  }

  // The context menu, with its check marks as the settings and the page stand when it opens.
  buildMenu() {
    const menu = $('#menu');
    const steps = $('#volume-steps');
    for (const volume of [...this.page.core.volumeSteps()].reverse()) {
      const item = document.createElement('button');
      item.className = 'check';
      item.dataset.volume = String(volume);
      item.textContent = `${volume} %`;
      steps.append(item);
    }
    // An item runs on a tap or click that began on it while the menu was open, never on the end of the
    // touch that opened the menu; Enter and the space bar run the focused one.
    for (const item of menu.querySelectorAll('button')) {
      item.addEventListener('click', (event) => {
        if (event.detail !== 0 && this.menuPress !== item) {
          return;
        }
        if (item.classList.contains('submenu-opener')) {
          const submenu = $(`#${item.dataset.command}-menu`);
          const open = submenu.hidden;
          submenu.hidden = !open;
          item.setAttribute('aria-expanded', String(open));
          this.placeMenu();
          return;
        }
        this.closeMenu();
        if (item.dataset.volume !== undefined) {
          this.page.core.setVolume(Number(item.dataset.volume));
          this.page.notices.show(noticeTexts.volume(this.page.core.volume()));
        } else if (item.dataset.unlit !== undefined) {
          this.page.core.chooseLcdLook({ ...this.page.core.lcdLook(), unlit: Number(item.dataset.unlit) });
        } else if (item.dataset.output !== undefined) {
          this.page.switchSound(Number(item.dataset.output));
        } else {
          this.command(item.dataset.command);
        }
      });
    }
  }

  // At a point, or beside it (a finger's long press) so that no item lies under the finger.
  openMenu(x, y, beside = false) {
    if (!$('#keys').hidden || !$('#splash').hidden) {
      return;
    }
    const menu = $('#menu');
    menu.querySelector('[data-command=fullscreen]').setAttribute('aria-checked', String(document.fullscreenElement !== null));
    menu.querySelector('[data-command=splash]').setAttribute('aria-checked', String(this.page.core.splashAtStart()));
    const core = this.page.core;
    // Pause is offered in a running game, checked when the game was paused before the menu opened; the
    // open menu then pauses it as the background does.
    this.pausedBefore = core.paused();
    const pause = menu.querySelector('[data-command=pause]');
    pause.disabled = core.mode() !== 8 && core.mode() !== 9;
    pause.setAttribute('aria-checked', String(this.pausedBefore));
    menu.querySelector('[data-command=pauseInBackground]').setAttribute('aria-checked', String(core.pauseInBackgroundChosen()));
    menu.querySelector('[data-command=notices]').setAttribute('aria-checked', String(core.showNoticesChosen()));
    core.pauseInBackground();
    menu.querySelector('[data-command=mute]').setAttribute('aria-checked', String(core.muted()));
    for (const item of menu.querySelectorAll('[data-volume]')) {
      item.setAttribute('aria-checked', String(Number(item.dataset.volume) === core.volume()));
    }
    for (const item of menu.querySelectorAll('[data-output]')) {
      item.setAttribute('aria-checked', String(Number(item.dataset.output) === core.sound()));
    }
    const look = core.lcdLook();
    for (const item of menu.querySelectorAll('[data-unlit]')) {
      item.setAttribute('aria-checked', String(Number(item.dataset.unlit) === look.unlit));
    }
    menu.querySelector('[data-command=shadow]').setAttribute('aria-checked', String(look.shadow));
    menu.querySelector('[data-command=response]').setAttribute('aria-checked', String(look.response));
    $('#sound-menu').hidden = true;
    $('#display-menu').hidden = true;
    menu.hidden = false;
    this.menuPress = null;
    this.menuAt = [x, y];
    this.menuBeside = beside;
    this.placeMenu();
    menu.querySelector('button').focus();
  }

  // At the point asked for, moved as far as it must be to lie whole in the viewport. Beside a finger:
  // to its right or left where the menu fits there, else below or above it, on the side with more room
  // when neither takes the whole menu, which then scrolls.
  placeMenu() {
    const menu = $('#menu');
    const [x, y] = this.menuAt;
    const width = window.innerWidth;
    const height = window.innerHeight;
    const clamp = (value, size, room) => Math.max(0, Math.min(value, room - size));
    menu.style.maxHeight = '';
    let left = clamp(x, menu.offsetWidth, width);
    let top = clamp(y, menu.offsetHeight, height);
    if (this.menuBeside) {
      const gap = 12;
      const menuWidth = menu.offsetWidth;
      if (x + gap + menuWidth <= width) {
        left = x + gap;
      } else if (x - gap - menuWidth >= 0) {
        left = x - gap - menuWidth;
      } else {
        const below = height - y - gap;
        const above = y - gap;
        const downwards = menu.offsetHeight <= below || (menu.offsetHeight > above && below >= above);
        menu.style.maxHeight = `${Math.max(0, downwards ? below : above)}px`;
        top = downwards ? y + gap : y - gap - menu.offsetHeight;
      }
    }
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
  }

  closeMenu() {
    $('#menu').hidden = true;
  }

  menuOpen() {
    return !$('#menu').hidden;
  }

  command(name) {
    const core = this.page.core;
    switch (name) {
      case 'about':
        this.show($('#about'));
        this.drawAboutArt();
        break;
      case 'readme':
        this.open('Readme.txt');
        break;
      case 'whatsnew':
        this.open('Whatsnew.txt');
        break;
      case 'manual':
        this.showManual();
        break;
      case 'keys':
        this.showKeys();
        break;
      case 'hiscore':
        core.resetHighScores();
        this.page.audio.beep();
        break;
      case 'fullscreen':
        if (document.fullscreenElement) {
          document.exitFullscreen();
        } else {
          this.enterFullscreen();
        }
        break;
      case 'splash':
        core.writeSplashAtStart(!core.splashAtStart());
        break;
      case 'mute':
        core.setMuted(!core.muted());
        this.page.notices.show(core.muted() ? noticeTexts.muted : noticeTexts.soundOn);
        break;
      case 'notices':
        core.chooseShowNotices(!core.showNoticesChosen());
        break;
      case 'shadow':
      case 'response': {
        const look = core.lcdLook();
        core.chooseLcdLook({ ...look, [name]: !look[name] });
        break;
      }
      case 'screenshot':
        this.page.screenshot();
        break;
      case 'scores':
        $('#score-a').textContent = String(core.highScore(0));
        $('#score-b').textContent = String(core.highScore(1));
        this.show($('#scores'));
        break;
      case 'pause':
        if (this.pausedBefore ?? core.paused()) {
          core.resume();
        } else {
          core.pause();
        }
        break;
      case 'pauseInBackground':
        core.choosePauseInBackground(!core.pauseInBackgroundChosen());
        break;
    }
  }

  // The bare-key shortcuts of the context menu.
  shortcut(key) {
    const commands = { [vk.F1]: 'about', [vk.F2]: 'readme', [vk.F3]: 'whatsnew', [vk.F4]: 'manual', [vk.F12]: 'fullscreen', [vk.Pause]: 'pause' };
    if (!(key in commands)) {
      return false;
    }
    this.pausedBefore = undefined;
    this.command(commands[key]);
    return true;
  }

  enterFullscreen() {
    document.documentElement.requestFullscreen?.({ navigationUI: 'hide' }).catch(() => {});
  }

  // The handheld is laid out anew for the browser's full screen as it comes and goes, and again when
  // the screen turns while full.
  fullscreenChanged() {
    return this.page.layOut(document.fullscreenElement !== null);
  }

  // Offered every key first; true when a window took it, so it never reaches the handheld.
  keyDown(key, event) {
    if (!$('#error').hidden) {
      if (key === vk.Enter || key === vk.Escape) {
        this.closeError();
      }
      return true;
    }
    if (this.menuOpen()) {
      if (key === vk.Escape) {
        this.closeMenu();
        return true;
      }
      return key !== vk.Enter && !/^Arrow|^Tab$/.test(event.code);
    }
    const active = this.active;
    if (active === null || active.hidden) {
      return false;
    }
    switch (active.id) {
      case 'keys':
        if (key === vk.Enter) {
          if (!$('#keys-accept').disabled) {
            this.acceptKeys();
          }
          return true;
        }
        if (key === vk.Escape) {
          this.leaveKeys();
          return true;
        }
        return false;
      case 'splash':
        if (key === vk.Enter && !$('#splash-play').disabled) {
          $('#splash-play').click();
          return true;
        }
        return false;
      case 'manual':
        return key === vk.Escape || key === vk.Left || key === vk.Right;
      default:
        if (key === vk.Escape) {
          this.hide(active);
        }
        return true;
    }
  }

  // The manual turns its page, and closes, when the key comes up.
  keyUp(key) {
    if (this.active?.id !== 'manual') {
      return;
    }
    if (key === vk.Escape) {
      this.hide($('#manual'));
    } else if (key === vk.Left) {
      this.turnManual(-1);
    } else if (key === vk.Right) {
      this.turnManual(1);
    }
  }

  // Key settings: one list per button, its rows and entries from the core; a key chosen twice marks both
  // labels and holds Accept back.
  buildKeys() {
    const rows = $('.key-rows');
    const entries = this.page.core.keyEntries();
    this.keyLists = this.page.core.keyRows().map(({ caption, label: [left, top, width], align, list: [listLeft, listTop] }) => {
      const label = document.createElement('label');
      label.textContent = pageText(caption);
      Object.assign(label.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, textAlign: align });
      const list = document.createElement('select');
      Object.assign(list.style, { left: `${listLeft}px`, top: `${listTop}px` });
      // An option's value is its key's number as the settings file stores it.
      entries.forEach((entry, index) => list.add(new Option(pageText(entry), String(index + 1))));
      list.addEventListener('change', () => this.checkKeys());
      const row = document.createElement('div');
      row.className = 'key-row';
      row.append(label, list);
      rows.append(row);
      return { label, list };
    });
    $('#keys-accept').addEventListener('click', () => this.acceptKeys());
  }

  showKeys() {
    this.keyLists.forEach(({ list }, i) => {
      const index = this.page.core.keyBinding(i);
      list.selectedIndex = index >= 0 && index < list.length ? index : -1;
    });
    this.checkKeys();
    this.show($('#keys'));
    this.keyLists[0].list.focus();
  }

  checkKeys() {
    let conflict = false;
    for (const [j, row] of this.keyLists.entries()) {
      const shared = this.keyLists.some((other, k) => k !== j && other.list.value === row.list.value);
      row.label.classList.toggle('shared', shared);
      conflict ||= shared;
    }
    $('#keys-accept').disabled = conflict;
  }

  acceptKeys() {
    this.page.core.applyKeyBindings(this.keyLists.map(({ list }) => list.selectedIndex));
    this.leaveKeys();
  }

  leaveKeys() {
    this.hide($('#keys'));
  }

  // The manual's pages are fetched and decoded the first time it opens, at the density its window
  // needs, and again whenever that density changes, shown or not, so that it holds no other.
  buildManual() {
    $('.manual-previous').addEventListener('click', () => this.turnManual(-1));
    $('.manual-next').addEventListener('click', () => this.turnManual(1));
  }

  showManual() {
    this.show($('#manual'));
    return this.sharpenManual();
  }

  // The manual's screen pixels per page pixel rounded up, 1 to 4: the device's pixel ratio times the
  // scale its window is fitted to the viewport at.
  neededManualDensity() {
    const manual = $('#manual');
    const scale = manual.offsetWidth > 0 ? manual.getBoundingClientRect().width / manual.offsetWidth : 1;
    return Math.min(4, Math.max(1, Math.ceil((window.devicePixelRatio || 1) * scale - 1e-6)));
  }

  // The pages loaded at the density needed, one load after another, and the page drawn from them.
  async sharpenManual() {
    const density = this.neededManualDensity();
    if (density !== this.manualAsked) {
      this.manualAsked = density;
      this.manualLoaded = this.manualLoaded.then(() => this.page.loadManual(density)).then(() => {
        this.manualDensity = density;
      });
    }
    await this.manualLoaded;
    this.drawManual();
  }

  followManual() {
    if (this.manualAsked !== 0 && this.neededManualDensity() !== this.manualAsked) {
      this.sharpenManual();
    }
  }

  turnManual(step) {
    const page = this.manualPage + step;
    if (page >= 1 && page <= 8) {
      this.manualPage = page;
      this.drawManual();
    }
  }

  // The page unscaled from its top-left corner, in the manual's pixels; the canvas holds the density's
  // own pixels per manual pixel.
  drawManual() {
    const { core, pictures } = this.page;
    const canvas = $('#manual-page');
    const [width, height, density] = [core.manualWidth(), core.manualHeight(), this.manualDensity];
    canvas.width = width * density;
    canvas.height = height * density;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.dataset.density = String(density);
    const context = canvas.getContext('2d');
    context.setTransform(density, 0, 0, density, 0, 0);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    const handle = core.manualPage(this.manualPage);
    const source = pictures.source(handle);
    if (source !== null) {
      context.drawImage(source, 0, 0, pictures.width(handle), pictures.height(handle));
    }
    canvas.dataset.page = String(this.manualPage);
    $('.manual-previous').hidden = this.manualPage === 1;
    $('.manual-next').hidden = this.manualPage === 8;
  }

  drawAboutArt() {
    const canvas = $('.about-art');
    const context = canvas.getContext('2d');
    const face = this.page.face.canvas;
    context.fillStyle = 'rgb(24, 82, 148)';
    context.fillRect(0, 0, 116, 160);
    context.save();
    context.translate(58, 80);
    context.rotate(-Math.PI / 2);
    const scale = Math.min(150 / face.width, 106 / face.height);
    context.drawImage(face, -face.width * scale / 2, -face.height * scale / 2, face.width * scale, face.height * scale);
    context.restore();
  }

  // Readme and Whatsnew show in the text viewer; an address opens in a tab of its own.
  async open(target) {
    if (/^[a-z]+:/i.test(target)) {
      this.openAddress(target);
      return;
    }
    let text;
    try {
      text = (await this.page.skinText(target)) ?? `'${target}' could not be opened.`;
    } catch (problem) {
      text = problem.message;
    }
    $('.text-name').textContent = target;
    $('.text-body').textContent = window.matchMedia('(max-width: 640px)').matches ? reflowed(text) : text;
    this.show($('#text'));
  }

  openAddress(address) {
    window.open(address, '_blank', 'noopener');
  }

  error(text) {
    // The handheld's message may carry a reason of the page's after a blank line: each part as the table has it.
    $('.error-text').textContent = text.split('\n\n').map((part) => pageText(part)).join('\n\n');
    $('.error-page').textContent = pageNotes.find(([start]) => text.startsWith(start))?.[1] ?? '';
    this.show($('#error'));
    $('.error-ok').focus();
  }

  closeError() {
    this.hide($('#error'));
    if (this.page.ended) {
      this.showEnded();
    }
  }

  // The run has ended: the handheld leaves the page, after the error box when one is up.
  end() {
    this.page.ended = true;
    if ($('#error').hidden) {
      this.showEnded();
    }
  }

  showEnded() {
    document.querySelectorAll('.window').forEach((element) => this.hide(element));
    this.page.face.canvas.hidden = true;
    $('#ended').hidden = false;
  }
}
