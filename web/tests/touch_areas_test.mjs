// The buttons' touch areas worked out on their own, for layouts a browser is not needed for: each
// square at least a finger's size, inside the viewport, clear of every other button, meeting its own;
// a group of buttons too crowded for squares left to their drawn rectangles without costing the others
// theirs.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fingerSize, touchAreas } from '../page/touch_areas.js';

const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
const meets = (a, b) => a[0] <= b[0] + b[2] && b[0] <= a[0] + a[2] && a[1] <= b[1] + b[3] && b[1] <= a[1] + a[3] &&
  (Math.min(a[0] + a[2], b[0] + b[2]) > Math.max(a[0], b[0]) || Math.min(a[1] + a[3], b[1] + b[3]) > Math.max(a[1], b[1]));

function checkAreas(rects, bounds, squares) {
  for (const [i, square] of squares.entries()) {
    if (square === null) {
      continue;
    }
    assert.ok(square[2] >= fingerSize && square[3] >= fingerSize, `square ${i} is ${square[2]} x ${square[3]}`);
    assert.ok(square[0] >= bounds[0] && square[1] >= bounds[1] && square[0] + square[2] <= bounds[0] + bounds[2] &&
      square[1] + square[3] <= bounds[1] + bounds[3], `square ${i} lies in the viewport`);
    assert.ok(meets(square, rects[i]), `square ${i} meets its button`);
    for (const [j, other] of squares.entries()) {
      if (j !== i) {
        assert.ok(!overlaps(square, rects[j]) && (other === null || !overlaps(square, other)), `squares ${i} and ${j} are apart`);
      }
    }
  }
}

test('a column of small buttons gets squares beside it that never overlap, the large buttons their own grown', () => {
  // GAME A, GAME B and TIME of the default skin at a phone's scale, with a direction button below.
  const cases = [
    { rects: [[648, 33, 42, 19], [648, 58, 42, 19], [648, 83, 42, 19], [625, 125, 68, 68]], bounds: [0, 0, 844, 390] },
    { rects: [[33, 154, 19, 42], [58, 154, 19, 42], [83, 154, 19, 42], [125, 151, 68, 68]], bounds: [0, 0, 390, 844] },
    // At the viewport's edge: no square may reach past it.
    { rects: [[0, 0, 20, 18], [0, 40, 20, 18], [400, 300, 20, 20]], bounds: [0, 0, 420, 320] },
  ];
  for (const { rects, bounds } of cases) {
    const squares = touchAreas(rects, bounds);
    assert.ok(squares.every((square) => square !== null), `every button of ${JSON.stringify(rects)} has a square`);
    checkAreas(rects, bounds, squares);
  }
  // A button as large as a finger keeps its rectangle, grown by the room around it.
  const [large] = touchAreas([[100, 100, 60, 60]], [0, 0, 400, 400]);
  assert.ok(large[0] < 100 && large[1] < 100 && large[0] + large[2] > 160 && large[1] + large[3] > 160);
});

test('buttons too crowded for squares keep their rectangles alone, and buttons apart from them keep their squares', () => {
  // Three buttons of 10 x 10 in a column 12 apart at the viewport's left edge: no three squares fit.
  const rects = [[0, 10, 10, 10], [0, 22, 10, 10], [0, 34, 10, 10], [300, 300, 20, 20]];
  const bounds = [0, 0, 400, 400];
  const squares = touchAreas(rects, bounds);
  assert.deepEqual(squares.slice(0, 3), [null, null, null]);
  assert.ok(squares[3] !== null, 'the lone button keeps its square');
  checkAreas(rects, bounds, squares);
  // A button wholly outside the viewport has none, and costs the others nothing.
  const outside = touchAreas([[500, 500, 20, 20], [100, 100, 20, 20]], bounds);
  assert.deepEqual([outside[0], outside[1] !== null], [null, true]);
});
