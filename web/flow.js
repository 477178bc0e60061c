// The game's flow in the page, as the desktop's windows run it (ui/Main.cpp, ui/Game.cpp,
// ui/Win.cpp): it keeps what the player chose, asks the core (web/core.js) what each moment
// shows and says, and has the actuator (web/actuator.js) show it.
import * as core from "./core.js";
import * as view from "./actuator.js";
import { LISTS } from "./texts.js";

// The language's fixed texts (core.texts()).
let texts = null;

// What the setup window holds: the mode, the names as typed, the lists' choices.
const setup = {
  onePlayer: true,
  names: { "FMain-EpName": "", "FMain-Ep1Name": "", "FMain-Ep2Name": "" },
  style: 0,
  lists: { "FMain-ComboPimg": 0, "FMain-ComboP1img": 0, "FMain-ComboP2img": 1 },
  label5: "",
  label6: "",
};
// The game window's sides: names and pictures.
const sides = { name1: "", name2: "", picture1: 0, picture2: 1 };

export function init(languageTexts, state) {
  texts = languageTexts;
  Object.assign(setup.names, state.names);
  setup.onePlayer = state.onePlayer;
  showMode(setup.onePlayer);
  view.fillList("FMain-ComboStyle", texts.styles, 0);
  for (const id of Object.keys(setup.lists)) {
    view.fillList(id, piecesOf(0), setup.lists[id]);
  }
  const pieces = texts.pieces;
  view.growList("FMain-ComboStyle", texts.styles, LISTS["FMain-ComboStyle"]);
  for (const id of Object.keys(setup.lists)) {
    view.growList(id, pieces, LISTS[id]);
  }
  FormShow();
}

// The two pieces of a style, in its lists' order.
function piecesOf(style) {
  const p = core.pictures(style, 0);
  return [texts.pieces[p.player1], texts.pieces[p.player2]];
}

function player1List() {
  return setup.onePlayer ? "FMain-ComboPimg" : "FMain-ComboP1img";
}

function player1Box() {
  return setup.onePlayer ? "FMain-EpName" : "FMain-Ep1Name";
}

// The piece each side plays by the active mode's list: Player 1 its choice, Player 2 the other.
function sidePictures() {
  return core.pictures(setup.style, setup.lists[player1List()] === 0 ? 0 : 1);
}

function namePreviews() {
  const p = sidePictures();
  view.setPicture("FMain-Image1", p.player1, core.previewName(setup.label5, texts.pieces[p.player1]));
  view.setPicture("FMain-Image2", p.player2, core.previewName(setup.label6, texts.pieces[p.player2]));
}

function showPieces() {
  namePreviews();
}

function showMode(onePlayer) {
  view.setEnabled("FMain-Ep1Name", !onePlayer);
  view.setEnabled("FMain-Ep2Name", !onePlayer);
  view.setEnabled("FMain-EpName", onePlayer);
  view.setEnabled("FMain-ComboPimg", onePlayer);
  view.setEnabled("FMain-ComboP1img", !onePlayer);
  view.setEnabled("FMain-ComboP2img", !onePlayer);
  setup.label6 = onePlayer ? texts.computer : setup.names["FMain-Ep2Name"];
  setup.label5 = setup.names[onePlayer ? "FMain-EpName" : "FMain-Ep1Name"];
  view.setText("FMain-Label6", setup.label6);
  view.setText("FMain-Label5", setup.label5);
}

export function Radio1PlayerClick() {
  setup.onePlayer = true;
  showMode(true);
  ComboPimgChange(setup.lists["FMain-ComboPimg"]);
}

export function Radio2PlayerClick() {
  setup.onePlayer = false;
  showMode(false);
  ComboP1imgChange(setup.lists["FMain-ComboP1img"]);
}

function FormShow() {
  if (setup.onePlayer) {
    ComboPimgChange(setup.lists["FMain-ComboPimg"]);
  } else {
    ComboP1imgChange(setup.lists["FMain-ComboP1img"]);
  }
}

export function ComboStyleChange(index) {
  if (index < 0 || index >= texts.styles.length) {
    return;
  }
  setup.style = index;
  const names = piecesOf(index);
  setup.lists["FMain-ComboPimg"] = 0;
  setup.lists["FMain-ComboP1img"] = 0;
  setup.lists["FMain-ComboP2img"] = 1;
  for (const id of Object.keys(setup.lists)) {
    view.fillList(id, names, setup.lists[id]);
  }
  showPieces();
}

export function ComboPimgChange(index) {
  setup.lists["FMain-ComboPimg"] = index === 0 ? 0 : 1;
  showPieces();
}

// The two-player lists keep each other on the other piece.
export function ComboP1imgChange(index) {
  const piece = index === 0 ? 0 : 1;
  setup.lists["FMain-ComboP1img"] = piece;
  setup.lists["FMain-ComboP2img"] = 1 - piece;
  view.selectEntry("FMain-ComboP2img", 1 - piece);
  showPieces();
}

export function ComboP2imgChange(index) {
  const piece = index === 0 ? 1 : 0;
  setup.lists["FMain-ComboP1img"] = piece;
  setup.lists["FMain-ComboP2img"] = 1 - piece;
  view.selectEntry("FMain-ComboP1img", piece);
  showPieces();
}

// An edit box's text, typed or set here: the name under its preview follows.
export function NameChange(id, text) {
  setup.names[id] = text;
  if (id === "FMain-Ep2Name") {
    if (!setup.onePlayer) {
      setup.label6 = text;
      view.setText("FMain-Label6", text);
    }
  } else if ((id === "FMain-EpName") === setup.onePlayer) {
    setup.label5 = text;
    view.setText("FMain-Label5", text);
  }
  namePreviews();
}

export function BStartClick() {
  if (!view.isShown("FMain") || view.isOpen("Refusal")) {
    return;
  }
  const box1 = player1Box();
  const answer = core.start(setup.onePlayer, setup.names[box1], setup.names["FMain-Ep2Name"]);
  // Only a changed name is set, so that a field keeps its cursor and history.
  const show = (id, name) => {
    if (setup.names[id] !== name) {
      view.setValue(id, name);
      NameChange(id, name);
    }
  };
  show(box1, answer.player1);
  if (!setup.onePlayer) {
    show("FMain-Ep2Name", answer.player2);
  }
  if (answer.refused) {
    refusedField = answer.refused === 1 ? box1 : "FMain-Ep2Name";
    view.setText("Refusal-Text", answer.message);
    view.openDialog("Refusal");
    view.focus("Refusal-OK");
    view.announce(answer.message, true);
    return;
  }
  const p = sidePictures();
  sides.name1 = setup.label5;
  sides.name2 = setup.label6;
  sides.picture1 = p.player1;
  sides.picture2 = p.player2;
  view.setText("FGame-Label1", sides.name1);
  view.setText("FGame-Label2", sides.name2);
  view.setPicture("FGame-Image1", p.player1, core.previewName(sides.name1, texts.pieces[p.player1]));
  view.setPicture("FGame-Image2", p.player2, core.previewName(sides.name2, texts.pieces[p.player2]));
  view.hideWindow("FMain");
  view.showWindow("FGame");
  GameFormShow();
}

let refusedField = null;

// The refusal closed (its button, Escape or its frame): the name to change is focused, selected.
export function RefusalClosed() {
  if (refusedField) {
    view.focus(refusedField, true);
    refusedField = null;
  }
}

export function RefusalOK() {
  view.closeDialog("Refusal");
}

function GameFormShow() {
  view.fetchStrikes();
  for (let i = 0; i < 9; ++i) {
    view.strikeCell(i, []);
  }
  // Every game starts with the keyboard focus on A1 and without the focus mark.
  view.markKeyboardFocus(false);
  view.focus(view.CELLS[0]);
  const game = core.newGame(sides.name1, sides.name2, sides.picture1, sides.picture2);
  for (let i = 0; i < 9; ++i) {
    view.setCell(i, i === game.opening ? sides.picture2 : null, game.cells[i]);
  }
  view.setText("FGame-Label3", game.turn);
  view.announce(game.announce);
}

export function cellClick(index) {
  // A hidden window, an open result or a finished game takes no move.
  if (!view.isShown("FGame") || view.isOpen("FWin") || !core.playing()) {
    return;
  }
  const move = core.play(index);
  if (!move.accepted) {
    return;
  }
  if (move.placed >= 0) {
    view.setCell(move.placed, move.mover === 1 ? sides.picture1 : sides.picture2, move.cells[move.placed]);
  }
  if (move.reply >= 0) {
    view.setCell(move.reply, sides.picture2, move.cells[move.reply]);
  }
  const struck = new Map();
  for (let i = 0; i < move.strikes.length; i += 2) {
    const cell = move.strikes[i];
    struck.set(cell, [...(struck.get(cell) || []), move.strikes[i + 1]]);
  }
  for (const [cell, strikes] of struck) {
    view.strikeCell(cell, strikes);
  }
  view.setText("FGame-Label3", move.turn);
  if (!move.over) {
    view.announce(move.announce);
    return;
  }
  view.setText("FWin-Label1", move.line);
  view.setCaption("FWin", move.caption);
  // Opened within the tap, as on the desktop, for a few milliseconds more of script on this one
  // tap: opened a frame later, Orca under Firefox missed the focus in it and under Chromium
  // said the line twice.
  view.openDialog("FWin");
  // The keyboard starts on "Play Again": Return plays again, Tab reaches "Quit".
  view.focus("FWin-Button1");
  // The last move, then the result, said in the result window.
  view.announce(move.announce, true);
}

// The arrows move the focus over the grid; its edges stop it.
export function moveFocus(rows, columns) {
  if (!view.isShown("FGame") || view.isOpen("FWin")) {
    return;
  }
  view.markKeyboardFocus(true);
  const at = Math.max(view.focusedCell(), 0);
  const row = Math.min(2, Math.max(0, Math.floor(at / 3) + rows));
  const col = Math.min(2, Math.max(0, (at % 3) + columns));
  view.focus(view.CELLS[row * 3 + col]);
}

function resetResultCaption() {
  view.setCaption("FWin", texts.caption);
}

export function PlayAgain() {
  view.closeDialog("FWin");
  view.hideWindow("FGame");
  showSetup();
  resetResultCaption();
}

export function Quit() {
  view.closeDialog("FWin");
  view.closeDialog("Refusal");
  view.hideWindow("FMain");
  view.hideWindow("FGame");
  view.ended(texts.quit, texts.again);
}

function showSetup() {
  view.showWindow("FMain");
  FormShow();
  view.focusWindow("FMain");
}

// The game window's frame closes it back to the setup window; the setup window's ends the game.
export function GameClosed() {
  if (view.isShown("FGame") && !view.isOpen("FWin")) {
    view.hideWindow("FGame");
    showSetup();
  }
}

export function MainClosed() {
  if (view.isShown("FMain") && !view.isOpen("Refusal")) {
    Quit();
  }
}
