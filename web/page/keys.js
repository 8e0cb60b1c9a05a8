// Keys as the desktop's virtual-key codes, by the key's place on the keyboard: letters 65-90,
// main-keyboard digits 48-57, keypad digits 96-105, Shift 16, Ctrl 17, Alt 18, Space 32, Enter 13,
// Esc 27, Pause 19, the arrows 37-40, F1-F12 112-123; 0 for any other.

const named = {
  ShiftLeft: 16, ShiftRight: 16,
  ControlLeft: 17, ControlRight: 17,
  AltLeft: 18, AltRight: 18,
  Space: 32,
  Enter: 13, NumpadEnter: 13,
  Escape: 27,
  Pause: 19,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
};

export const vk = { Pause: 19, Enter: 13, Escape: 27, Left: 37, Right: 39, F1: 112, F2: 113, F3: 114, F4: 115, F12: 123 };

export function virtualKeyOf(event) {
  const code = event.code;
  if (code in named) {
    return named[code];
  }
  let match = /^Key([A-Z])$/.exec(code);
  if (match) {
    return match[1].charCodeAt(0);
  }
  match = /^Digit([0-9])$/.exec(code);
  if (match) {
    return 48 + Number(match[1]);
  }
  match = /^Numpad([0-9])$/.exec(code);
  if (match) {
    return 96 + Number(match[1]);
  }
  match = /^F([0-9]+)$/.exec(code);
  if (match && Number(match[1]) >= 1 && Number(match[1]) <= 12) {
    return 111 + Number(match[1]);
  }
  return 0;
}
