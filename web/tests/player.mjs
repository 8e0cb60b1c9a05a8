// A player that reads the LCD: whenever an item stands at a station the hero is not at, it moves the
// hero there, by the press it is given (keys, taps).

import { lcd, sleep } from './harness.mjs';

export const stations = { 14: 'NW', 17: 'NE', 24: 'SW', 27: 'SE' };

export function scoreOf(shown) {
  const digits = shown.digits.trim();
  return digits === '' ? 0 : Number(digits);
}

export function heroAt(shown) {
  return Object.keys(stations).find((cell) => shown.images.includes(`im_hero_${cell}_up`) ||
    shown.images.includes(`im_hero_${cell}_down`));
}

// Plays until `done` holds for what the LCD shows; `press(button)` presses and releases one of the
// four directions.
export async function playUntil(page, press, done, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const shown = await lcd(page);
    if (done(shown)) {
      return shown;
    }
    if (Date.now() > end) {
      throw new Error(`the game did not get there; the LCD shows ${JSON.stringify(shown)}`);
    }
    const waiting = Object.keys(stations).find((cell) => shown.images.includes(`im_item_${cell}`));
    if (waiting !== undefined && heroAt(shown) !== waiting) {
      await press(stations[waiting]);
    }
    await sleep(30);
  }
}
