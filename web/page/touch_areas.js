// Where a finger presses the handheld's buttons. A skin draws some buttons smaller than a fingertip
// and close together (GAME A, GAME B and TIME are a column of 40 x 18 pixels), so each button takes
// touches on its drawn rectangle and on a square of at least a finger's size beside or over it. The
// squares lie inside the viewport and never on another button's rectangle or square; each meets its
// own button along an edge or over it, the nearest such place that leaves room for the others, and
// then grows where the layout has room. Rectangles are [left, top, width, height] in CSS pixels.

export const fingerSize = 44;
const growth = 12; // CSS pixels a square grows by on each side where nothing else lies
const steps = 8; // the places tried along each side of a button, beside those centred on it
const searchLimit = 2000000; // placements tried before the search gives up on a layout

const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

const inside = (a, bounds) => a[0] >= bounds[0] && a[1] >= bounds[1] &&
  a[0] + a[2] <= bounds[0] + bounds[2] && a[1] + a[3] <= bounds[1] + bounds[3];

// Where along one axis a square `size` long may start to meet [start, start + length]: centred on it
// first, then from just before it to just after it.
function starts(start, length, size) {
  const list = [start + (length - size) / 2];
  for (let i = 0; i <= steps; ++i) {
    list.push(start - size + (length + size) * i / steps);
  }
  return list;
}

// The squares that meet `rect` along an edge or over it, the nearest to its centre first.
function candidates(rect, bounds) {
  const width = Math.max(fingerSize, rect[2]);
  const height = Math.max(fingerSize, rect[3]);
  const list = [];
  for (const left of starts(rect[0], rect[2], width)) {
    for (const top of starts(rect[1], rect[3], height)) {
      const across = Math.min(left + width, rect[0] + rect[2]) - Math.max(left, rect[0]);
      const down = Math.min(top + height, rect[1] + rect[3]) - Math.max(top, rect[1]);
      const square = [left, top, width, height];
      if ((across > 0 || down > 0) && inside(square, bounds)) {
        list.push(square);
      }
    }
  }
  const distance = (square) => Math.hypot(square[0] + square[2] / 2 - rect[0] - rect[2] / 2,
    square[1] + square[3] / 2 - rect[1] - rect[3] / 2);
  return list.sort((a, b) => distance(a) - distance(b));
}

// Grows a square side by side, a pixel at a time, while it stays clear of `others` and inside `bounds`.
function grow(square, others, bounds) {
  const grown = [...square];
  const moves = [[-1, 0, 1, 0], [0, -1, 0, 1], [0, 0, 1, 0], [0, 0, 0, 1]];
  for (const [dx, dy, dw, dh] of moves) {
    for (let i = 0; i < growth; ++i) {
      const next = [grown[0] + dx, grown[1] + dy, grown[2] + dw, grown[3] + dh];
      if (!inside(next, bounds) || others.some((other) => overlaps(next, other))) {
        break;
      }
      grown.splice(0, 4, ...next);
    }
  }
  return grown;
}

// The buttons whose squares could meet, in groups placed each on its own: a button's squares all lie
// within its rectangle widened by a square's size on every side.
function groups(rects) {
  const reach = rects.map(([left, top, width, height]) => {
    const across = Math.max(fingerSize, width);
    const down = Math.max(fingerSize, height);
    return [left - across, top - down, width + 2 * across, height + 2 * down];
  });
  const group = rects.map((_, i) => i);
  const root = (i) => (group[i] === i ? i : root(group[i]));
  for (let i = 0; i < rects.length; ++i) {
    for (let j = 0; j < i; ++j) {
      if (overlaps(reach[i], reach[j])) {
        group[root(i)] = root(j);
      }
    }
  }
  const members = new Map();
  rects.forEach((_, i) => members.set(root(i), [...(members.get(root(i)) ?? []), i]));
  return [...members.values()];
}

// Chooses a square for each of `members` from its `options`, clear of the others' squares: the first
// choice, in the order of each button's places, that leaves every member one. False when none does.
function place(members, options, chosen) {
  // The buttons with the fewest places first, so that a crowded layout fails or succeeds early.
  const order = [...members].sort((a, b) => options[a].length - options[b].length);
  let tried = 0;
  const from = (k) => {
    if (k === order.length) {
      return true;
    }
    const i = order[k];
    for (const square of options[i]) {
      if (++tried > searchLimit) {
        return false;
      }
      if (order.slice(0, k).every((j) => !overlaps(square, chosen[j]))) {
        chosen[i] = square;
        if (from(k + 1)) {
          return true;
        }
      }
    }
    chosen[i] = null;
    return false;
  };
  return from(0);
}

// The square of each drawn rectangle in `rects`, inside `bounds`, or null for a button of a group in
// which no placement leaves each one a square: those take touches on their rectangles alone.
export function touchAreas(rects, bounds) {
  const options = rects.map((rect, i) => candidates(rect, bounds).filter((square) =>
    rects.every((other, j) => j === i || !overlaps(square, other))));
  const chosen = rects.map(() => null);
  for (const members of groups(rects)) {
    if (!place(members, options, chosen)) {
      members.forEach((i) => { chosen[i] = null; });
    }
  }
  chosen.forEach((square, i) => {
    if (square !== null) {
      const others = [...rects, ...chosen].filter((other, j) => other !== null && j % rects.length !== i);
      chosen[i] = grow(square, others, bounds);
    }
  });
  return chosen;
}
