// The short notices over the page's canvas, below the LCD, as the desktop draws them over its window:
// the core's board says which one shows and for how long (host/notice_board.h), the page draws it at
// the face's scale.

import { pageText } from './texts.js';

export const noticeTexts = {
  paused: pageText('Paused - press any button to go on'),
  muted: pageText('Sound muted'),
  soundOn: pageText('Sound on'),
  volume: (volume) => pageText('Volume %1 %', volume),
  screenshot: (name) => pageText('Screenshot saved: %1', name),
};

// In the skin's pixels: the LCD's image, the space between it and the notice, the notice's text height.
const lcdImage = 'im_background_screen_top';
const gap = 12;
const textHeight = 13;

export class Notices {
  constructor(page) {
    this.page = page;
    this.element = document.getElementById('notice');
    window.addEventListener('resize', () => this.place());
  }

  // A notice for 1.5 s.
  show(text) {
    this.page.core.showNotice(text);
  }

  // The pause's notice is held while the handheld is paused: looked at after the core's calls.
  followPause() {
    this.page.core.followPause(noticeTexts.paused);
  }

  // The core's board changed.
  changed() {
    const text = this.page.core.notice();
    this.element.textContent = text;
    this.element.hidden = text === '';
    this.place();
  }

  // Centred under the LCD, or at the bottom of a skin without one; across a quarter turn it stands
  // turned too, to the LCD's right, as the handheld's bottom is there.
  place() {
    if (this.element.hidden) {
      return;
    }
    const face = this.page.face;
    const canvas = face.canvas;
    const bounds = canvas.getBoundingClientRect();
    if (face.width === 0 || bounds.width === 0) {
      return;
    }
    const [left, top, width, height] = this.page.core.imageRect(lcdImage);
    const lcd = width > 0 && height > 0 ? [left, top, width, height] : [0, face.height - 1, face.width, 0];
    const scale = (face.turned ? bounds.height : bounds.width) / face.width;
    const style = this.element.style;
    style.fontSize = `${Math.max(12, Math.round(textHeight * scale))}px`;
    const [x, y, shownWidth, shownHeight] = face.viewportRect(lcd);
    const space = Math.max(2, Math.round(gap * scale));
    if (face.turned) {
      style.transformOrigin = 'top left';
      style.transform = 'rotate(-90deg)';
      style.left = `${Math.round(x + shownWidth + space)}px`;
      style.top = `${Math.round(y + shownHeight / 2 + this.element.offsetWidth / 2)}px`;
    } else {
      style.transformOrigin = '';
      style.transform = '';
      style.left = `${Math.round(x + shownWidth / 2 - this.element.offsetWidth / 2)}px`;
      style.top = `${Math.round(y + shownHeight + space)}px`;
    }
  }
}
