// The built core played through its exports under node, as the page calls it: a one-player
// game to its end for many clocks, a two-player game with a double line, the refusals and a
// catalogue. Usage: node web/smoke.mjs SITE_FOLDER
import { readFileSync } from "node:fs";
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const site = process.argv[2];
let now = 0;
Date.now = () => now;
globalThis.fetch = async (url) => {
  const bytes = readFileSync(site + "/" + url);
  return new Response(bytes, { headers: { "Content-Type": "application/wasm" } });
};
const core = await import(pathToFileURL(resolve(site, "core.js")).href);
await core.load("kelvane.wasm");

core.useCatalogue(null);
const english = core.texts();
assert.equal(english.computer, "Computer");
assert.equal(english.styles.length, 12);
assert.equal(english.pieces[1], "Crosses");

// The refusals and the default names.
const cases = [
  [true, "", "", { refused: 0, player1: "Player 1", player2: "Computer" }],
  [true, "Computer", "", { refused: 1, player1: "Computer" }],
  [false, "Ann", "Ann", { refused: 2 }],
  [false, "Ann", "Computer", { refused: 0, player2: "Player 2" }],
  [false, "", "", { refused: 0, player1: "Player 1", player2: "Player 2" }],
];
for (const [onePlayer, p1, p2, expected] of cases) {
  const answer = core.start(onePlayer, p1, p2);
  for (const [key, value] of Object.entries(expected)) {
    assert.equal(answer[key], value, JSON.stringify([onePlayer, p1, p2, key]));
  }
}

// One-player games to their end: the computer replies within the move, the board fills
// without overlap, and the result is one of the three lines.
let outcomes = new Set();
for (let clock = 0; clock < 200; ++clock) {
  now = 86400000 * 20000 + clock * 7919;
  const game = core.newGame("Ann", "Computer", 0, 1);
  assert.equal(game.onePlayer, true);
  const taken = new Set(game.opening >= 0 ? [game.opening] : []);
  let over = false;
  for (let turn = 0; turn < 9 && !over; ++turn) {
    const free = [...Array(9).keys()].filter((i) => !taken.has(i));
    const move = core.play(free[(clock + turn) % free.length]);
    assert.ok(move.accepted);
    assert.ok(!taken.has(move.placed));
    taken.add(move.placed);
    if (move.reply >= 0) {
      assert.ok(!taken.has(move.reply));
      taken.add(move.reply);
    }
    over = move.over;
    if (over) {
      outcomes.add(move.line);
      assert.ok(["Congratulations", "Game Draw"].includes(move.caption));
    }
  }
  assert.ok(over, "a game ends within nine moves");
  assert.equal(core.play(0).accepted, false, "a finished game takes no move");
}
assert.ok(outcomes.size >= 2, [...outcomes].join(" | "));

// A name holding a NUL, a quote and markup reaches the core whole and comes back as typed.
const odd = 'A\u0000"<b>"\\';
assert.equal(core.start(false, odd, "Bob").player1, odd);
assert.equal(core.start(false, odd, odd).refused, 2);
assert.equal(core.newGame(odd, "Bob", 0, 1).turn.includes(odd) || core.newGame("Bob", odd, 0, 1).turn.includes(odd), true);

// A two-player game in which the last move completes two lines: both struck.
now = 0;
let game = core.newGame("Ann", "Bob", 2, 3);
assert.equal(game.onePlayer, false);
const first = game.turn.startsWith("Ann") ? 1 : 2;
// The mover's squares A1, A2, B1, C1 and then A3 ... completes row A; use A1 A3 C1 C3 then B2.
const mine = [0, 2, 6, 8, 4];
const theirs = [1, 3, 5, 7];
let last = null;
for (let i = 0; i < 5; ++i) {
  last = core.play(mine[i]);
  assert.ok(last.accepted);
  assert.equal(last.mover, first);
  if (i < 4) {
    assert.ok(core.play(theirs[i]).accepted);
  }
}
assert.equal(last.over, true);
assert.deepEqual([...new Set(last.strikes.filter((_, i) => i % 2 === 1))].sort(), [26, 27]);
assert.match(last.line, /^Congratulations, (Ann|Bob) is the winner of this game$/);
assert.match(last.announce, /^B2, (Ferrari|Porsche)\. Congratulations, (Ann|Bob) is the winner of this game$/);

// A catalogue: the core's choice among the page's and its texts.
assert.equal(core.chooseCatalogue(["de-AT", "en"], ["de", "fr"]), "de");
assert.equal(core.chooseCatalogue(["en-GB", "de"], ["de"]), "");
const packed = readFileSync(site + "/i18n/ar.cat");
assert.equal(core.useCatalogue(new Uint8Array(packed)).rtl, true);
assert.notEqual(core.texts().computer, "Computer");
const memory = core.memoryBytes();
for (let i = 0; i < 300; ++i) {
  core.newGame("Ann", core.texts().computer, 0, 1);
  core.play(4);
}
assert.equal(core.memoryBytes(), memory, "300 games leave the module's memory as it was");
console.log("kelvane: the core's smoke check passed (%d outcomes seen)", outcomes.size);
