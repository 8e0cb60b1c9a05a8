// The visitor's hands on the handheld: keys, mouse, pen and touch on the buttons' click areas (each
// finger on a button of its own; fingers and pens also within each button's touch area), a right click
// or a long press for the context menu, and game controllers through the Gamepad API.

import { virtualKeyOf, vk } from './keys.js';
import { touchAreas } from './touch_areas.js';

const longPress = 500; // ms a finger rests before the context menu opens
const padPoll = 10; // ms between looks at the controllers while one is attached

// The Gamepad API's standard layout, as the controls the core maps: D-pad up and down, the top, bottom
// and left face buttons, Start and Back; the left and right sticks' vertical axes.
const padButtons = [[12, 0], [13, 1], [3, 2], [0, 3], [2, 4], [9, 5], [8, 6]];
const padSticks = [[1, 0], [3, 1]];

// The click areas of the seven buttons in their order, then the in-window menu's symbol.
const buttonImages = ['btn_game_a_top', 'btn_game_b_top', 'btn_time_top', 'btn_1_nw_top', 'btn_2_ne_top',
  'btn_3_sw_top', 'btn_4_se_top', 'btn_game_menu_top'];
const menuSymbol = 7;

const holds = (rect, x, y) => x >= rect[0] && x < rect[0] + rect[2] && y >= rect[1] && y < rect[1] + rect[3];

export class Input {
  constructor(page) {
    this.page = page;
    this.keysHeld = new Set();
    this.pointers = new Map(); // pointer id -> the button it holds, or -1
    this.pads = new Map(); // gamepad index -> its last buttons and sticks
    this.padTimer = 0;
    this.areas = { key: '', drawn: [], squares: [] };
    // The stage around the handheld takes the pointers too: a touch area may reach past its edge.
    const stage = page.face.canvas.parentElement;
    this.stage = stage;
    window.addEventListener('keydown', (event) => this.keyDown(event));
    window.addEventListener('keyup', (event) => this.keyUp(event));
    window.addEventListener('blur', () => {
      this.letGo();
      page.core.pauseInBackground();
    });
    stage.addEventListener('pointerdown', (event) => this.pointerDown(event));
    stage.addEventListener('pointermove', (event) => this.pointerMove(event));
    stage.addEventListener('pointerup', (event) => this.pointerUp(event));
    stage.addEventListener('pointercancel', (event) => this.pointerUp(event));
    // The page's own menu stands for the browser's, but over the text of Readme and Whatsnew.
    document.addEventListener('contextmenu', (event) => {
      if (!event.target.closest('.text-body')) {
        event.preventDefault();
      }
    });
    window.addEventListener('gamepadconnected', () => this.watchPads());
    window.addEventListener('gamepaddisconnected', () => this.pollPads());
  }

  keyDown(event) {
    const key = virtualKeyOf(event);
    // Ctrl+M mutes and unmutes, as the sound menu's Mute; Ctrl+Shift+S takes a screenshot. Neither
    // reaches the handheld.
    const command = !event.ctrlKey ? null : event.code === 'KeyM' ? 'mute' : event.code === 'KeyS' && event.shiftKey ? 'screenshot' : null;
    if (command !== null && !this.page.windows.blocking()) {
      event.preventDefault();
      if (!event.repeat) {
        this.page.windows.command(command);
      }
      return;
    }
    if (this.page.windows.keyDown(key, event)) {
      event.preventDefault();
      return;
    }
    if (key === 0 || this.page.windows.blocking()) {
      return;
    }
    if (this.page.windows.shortcut(key)) {
      event.preventDefault();
      return;
    }
    // Every key reaches the handheld, as on the desktop; the browser keeps those that press no button
    // (F5, its shortcuts with Ctrl or Alt) and loses the page's scrolling by arrows and the space bar.
    const modified = event.ctrlKey || event.altKey || event.metaKey;
    if (key === 32 || (this.page.core.keyPresses(key) && !modified)) {
      event.preventDefault();
    }
    this.keysHeld.add(key);
    this.page.core.keyDown(key);
  }

  keyUp(event) {
    const key = virtualKeyOf(event);
    this.page.windows.keyUp(key);
    if (this.keysHeld.delete(key)) {
      this.page.core.keyUp(key);
    }
  }

  // A page that loses the keyboard hears no releases: every held key and button is let go.
  letGo() {
    for (const key of this.keysHeld) {
      this.page.core.keyUp(key);
    }
    this.keysHeld.clear();
    for (const [id, button] of this.pointers) {
      this.release(id, button);
    }
  }

  pointerDown(event) {
    if (event.pointerType === 'mouse' && event.button === 2) {
      this.page.windows.openMenu(event.clientX, event.clientY);
      return;
    }
    if (event.button !== 0 || this.page.windows.blocking()) {
      return;
    }
    this.page.windows.closeMenu();
    const target = this.targetOf(event);
    this.stage.setPointerCapture(event.pointerId);
    const button = target >= 0 && target < menuSymbol ? target : -1;
    this.pointers.set(event.pointerId, { button, x: event.clientX, y: event.clientY, timer: 0, menu: target === menuSymbol });
    if (button >= 0) {
      this.page.core.buttonDown(button);
    } else if (event.pointerType !== 'mouse') {
      this.pointers.get(event.pointerId).timer = setTimeout(() => {
        this.pointers.delete(event.pointerId);
        this.page.windows.openMenu(event.clientX, event.clientY, true);
      }, longPress);
    }
  }

  pointerMove(event) {
    const held = this.pointers.get(event.pointerId);
    if (held) {
      if (held.timer && Math.hypot(event.clientX - held.x, event.clientY - held.y) > 10) {
        clearTimeout(held.timer);
        held.timer = 0;
      }
      return;
    }
    if (event.pointerType === 'mouse') {
      const [x, y] = this.page.face.pointOf(event);
      const target = this.page.core.pointAt(x, y);
      this.page.face.canvas.classList.toggle('buttons', target >= 0);
      this.page.face.canvas.title = this.page.core.hintAt(x, y);
    }
  }

  pointerUp(event) {
    const held = this.pointers.get(event.pointerId);
    if (held) {
      this.release(event.pointerId, held);
      if (held.menu && event.type === 'pointerup') {
        if (this.targetOf(event) === menuSymbol) {
          const [left, top] = this.touchAreas().drawn[menuSymbol];
          this.page.windows.openMenu(left, top);
        }
      }
    }
  }

  // What a pointer lands on: a button 0 to 6, the menu symbol, or -1 for neither. A mouse presses
  // a button on its click area alone.
  targetOf(event) {
    const [x, y] = this.page.face.pointOf(event);
    const target = this.page.core.pointAt(x, y);
    if (target >= 0 || event.pointerType === 'mouse') {
      return target;
    }
    return this.touchAreas().squares.findIndex((square) => square !== null && holds(square, event.clientX, event.clientY));
  }

  // Each button's drawn rectangle in the viewport and its touch area beside or over it (null where
  // the layout leaves it none), worked out again when the layout or the viewport changes. The menu
  // symbol has one in full screen, where it shows.
  touchAreas() {
    const face = this.page.face;
    const bounds = face.canvas.getBoundingClientRect();
    const key = JSON.stringify([bounds, face.canvas.width, face.canvas.height, face.fullscreen, innerWidth, innerHeight]);
    if (key !== this.areas.key) {
      const shown = face.fullscreen ? buttonImages : buttonImages.slice(0, menuSymbol);
      const drawn = shown.map((name) => face.viewportRect(this.page.core.imageRect(name)));
      this.areas = { key, drawn, squares: touchAreas(drawn, [0, 0, innerWidth, innerHeight]) };
    }
    return this.areas;
  }

  release(id, held) {
    clearTimeout(held.timer);
    this.pointers.delete(id);
    if (held.button >= 0) {
      this.page.core.buttonUp(held.button);
    }
  }

  watchPads() {
    if (this.padTimer === 0) {
      this.padTimer = setInterval(() => this.pollPads(), padPoll);
    }
    this.pollPads();
  }

  // Each change of a control goes to the core, which turns it into presses through its mapping; a pad
  // that went away lets go of all it held, and with none left the looking stops.
  pollPads() {
    const seen = new Set();
    for (const pad of navigator.getGamepads?.() ?? []) {
      if (!pad || !pad.connected) {
        continue;
      }
      seen.add(pad.index);
      const last = this.pads.get(pad.index) ?? { buttons: [], sticks: [] };
      const blocked = this.page.windows.blocking();
      for (const [index, control] of padButtons) {
        const down = !blocked && Boolean(pad.buttons[index]?.pressed);
        if (down !== (last.buttons[control] ?? false)) {
          last.buttons[control] = down;
          this.page.core.padButton(pad.index, control, down);
        }
      }
      for (const [axis, stick] of padSticks) {
        const value = blocked ? 0 : Math.max(-32768, Math.min(32767, Math.round((pad.axes[axis] ?? 0) * 32767)));
        if (value !== (last.sticks[stick] ?? 0)) {
          last.sticks[stick] = value;
          this.page.core.padStick(pad.index, stick, value);
        }
      }
      this.pads.set(pad.index, last);
    }
    for (const index of this.pads.keys()) {
      if (!seen.has(index)) {
        this.pads.delete(index);
        this.page.core.padRemoved(index);
      }
    }
    if (seen.size === 0 && this.padTimer !== 0) {
      clearInterval(this.padTimer);
      this.padTimer = 0;
    }
  }
}

export { vk };
