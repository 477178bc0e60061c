// The one place the page's input is read: each control's events, the game window's keys, the
// frames' close controls and the dialogs' refusals of Escape, handed to the flow.
import * as flow from "./flow.js";
import { $, CELLS, fit } from "./actuator.js";

// The keypad's layout: 7 8 9 play row A, 4 5 6 row B, 1 2 3 row C.
function digitCell(code) {
  const found = /^(?:Digit|Numpad)([1-9])$/.exec(code);
  if (!found) {
    return -1;
  }
  const digit = Number(found[1]) - 1;
  return (2 - Math.floor(digit / 3)) * 3 + (digit % 3);
}

const ARROWS = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };

// The setup window as the page starts: the layout's defaults in the page's language, or what
// the player typed and chose before the page was ready.
export function setupState() {
  const names = {};
  for (const id of ["FMain-EpName", "FMain-Ep1Name", "FMain-Ep2Name"]) {
    names[id] = $(id).value;
  }
  return { names, onePlayer: !$("FMain-Radio2Player").checked };
}

export function bind() {
  // A radio button's click is its becoming selected, by mouse or keyboard.
  $("FMain-Radio1Player").addEventListener("change", (event) => event.target.checked && flow.Radio1PlayerClick());
  $("FMain-Radio2Player").addEventListener("change", (event) => event.target.checked && flow.Radio2PlayerClick());
  // Lists react to the player's choice only ("change" never follows a choice made in code).
  $("FMain-ComboStyle").addEventListener("change", (event) => flow.ComboStyleChange(event.target.selectedIndex));
  $("FMain-ComboPimg").addEventListener("change", (event) => flow.ComboPimgChange(event.target.selectedIndex));
  $("FMain-ComboP1img").addEventListener("change", (event) => flow.ComboP1imgChange(event.target.selectedIndex));
  $("FMain-ComboP2img").addEventListener("change", (event) => flow.ComboP2imgChange(event.target.selectedIndex));
  for (const id of ["FMain-EpName", "FMain-Ep1Name", "FMain-Ep2Name"]) {
    $(id).addEventListener("input", (event) => flow.NameChange(id, event.target.value));
  }
  $("FMain-BStart").addEventListener("click", () => flow.BStartClick());

  CELLS.forEach((id, index) => $(id).addEventListener("click", () => flow.cellClick(index)));
  $("FGame").addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const cell = event.shiftKey ? -1 : digitCell(event.code);
    if (cell >= 0) {
      event.preventDefault();
      if (!event.repeat) {
        $(CELLS[cell]).click();
      }
      return;
    }
    const arrow = ARROWS[event.key];
    if (arrow && !event.shiftKey) {
      event.preventDefault();
      flow.moveFocus(arrow[0], arrow[1]);
    }
  });

  // Return presses a focused button once: a held key's repeats press nothing (a key held down
  // to end a game does not also answer the result window), nor does it with a modifier.
  document.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target.tagName === "BUTTON" &&
        (event.repeat || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)) {
      event.preventDefault();
    }
  }, true);

  // A click on a window's face, a label or beside a modal window leaves the focus where it
  // is, as on the desktop (else Tab would start again from the click).
  for (const window of document.querySelectorAll(".window")) {
    window.addEventListener("mousedown", (event) => {
      if (!event.target.closest("input, select, button, a, label")) {
        event.preventDefault();
      }
    });
  }

  // Only the result window's two buttons close it: not Escape, not a click beside it.
  const result = $("FWin");
  result.addEventListener("cancel", (event) => event.preventDefault());
  result.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      event.preventDefault();
    }
  });
  $("FWin-Button1").addEventListener("click", () => flow.PlayAgain());
  $("FWin-Button2").addEventListener("click", () => flow.Quit());

  // The refusal closes as a message box does: its button, Escape or its frame.
  $("Refusal-OK").addEventListener("click", () => flow.RefusalOK());
  $("Refusal").addEventListener("close", () => flow.RefusalClosed());
  $("Refusal").querySelector(".frame-close").addEventListener("click", () => flow.RefusalOK());

  $("FMain").querySelector(".frame-close").addEventListener("click", () => flow.MainClosed());
  $("FGame").querySelector(".frame-close").addEventListener("click", () => flow.GameClosed());

  $("ended-again").addEventListener("click", () => location.reload());
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
}
