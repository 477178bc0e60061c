// The one module that touches the document: it shows what the flow (web/flow.js) tells it.
// Texts typed by players go in as plain text only (textContent, value, attributes).

const elements = new Map();
export const $ = (id) => {
  let element = elements.get(id);
  if (!element) {
    element = document.getElementById(id);
    elements.set(id, element);
  }
  return element;
};

export const CELLS = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"].map((name) => "FGame-" + name);
const root = document.documentElement;

export function setLanguage(tag, rightToLeft) {
  root.lang = tag;
  root.dir = rightToLeft ? "rtl" : "ltr";
}

export function reveal() {
  root.classList.remove("pending");
}

// An element's text, as plain text, written into the text node it has where it has one, so
// that a long session makes no new nodes.
function writeText(element, text) {
  const node = element.firstChild;
  if (node && node.nodeType === Node.TEXT_NODE && !node.nextSibling) {
    if (node.data !== text) {
      node.data = text;
    }
  } else if (element.textContent !== text) {
    element.textContent = text;
  }
}

export function setText(id, text) {
  writeText($(id), text);
}

export function setValue(id, text) {
  $(id).value = text;
}

export function setCaption(windowId, text) {
  setText(windowId + "-caption", text);
}

// A list's entries, with `selected` chosen; options are reused, never piled up.
export function fillList(id, names, selected) {
  const list = $(id);
  while (list.options.length > names.length) {
    list.remove(list.options.length - 1);
  }
  names.forEach((name, i) => {
    writeText(list.options[i] || list.appendChild(document.createElement("option")), name);
  });
  selectEntry(id, selected);
}

// Only a real change is made: screen readers take any selection set in a list for a move.
export function selectEntry(id, index) {
  const list = $(id);
  if (list.selectedIndex !== index) {
    list.selectedIndex = index;
  }
}

export function setEnabled(id, on) {
  const element = $(id);
  element.disabled = !on;
  if (element.tagName === "SELECT") {
    element.parentElement.classList.toggle("off", !on);
  }
}

// The sharp form beside the exact pixels: the drawing for screens denser than one pixel each.
function pictureSources(picture) {
  const name = "pictures/" + String(picture).padStart(2, "0");
  return [name + ".png", name + ".png 1x, " + name + ".svg 2x"];
}

function showPicture(image, picture) {
  if (picture === null || picture === undefined) {
    image.removeAttribute("srcset");
    image.removeAttribute("src");
    image.hidden = true;
    return;
  }
  const [src, srcset] = pictureSources(picture);
  if (image.getAttribute("src") !== src) {
    image.srcset = srcset;
    image.src = src;
  }
  image.hidden = false;
}

// A preview or a side's picture in the game window, with its name for screen readers.
export function setPicture(id, picture, name) {
  const image = $(id);
  showPicture(image, picture);
  if (image.alt !== name) {
    image.alt = name;
  }
}

// The strikes fetched before the first line is struck, so that the winning move draws at once.
const STRIKES = [24, 25, 26, 27];
let strikesFetched = null;
export function fetchStrikes() {
  if (!strikesFetched) {
    strikesFetched = STRIKES.map((picture) => {
      const image = new Image();
      const [src, srcset] = pictureSources(picture);
      image.srcset = srcset;
      image.src = src;
      return image;
    });
  }
}

export function setCell(index, picture, name) {
  const cell = $(CELLS[index]);
  showPicture(cell.firstElementChild, picture);
  if (cell.getAttribute("aria-label") !== name) {
    cell.setAttribute("aria-label", name);
  }
}

export function nameCell(index, name) {
  const cell = $(CELLS[index]);
  if (cell.getAttribute("aria-label") !== name) {
    cell.setAttribute("aria-label", name);
  }
}

// The strikes drawn over a cell, in the order the lines were struck; none for a new game.
export function strikeCell(index, strikes) {
  $(CELLS[index]).querySelectorAll("img.strike").forEach((image, i) => showPicture(image, i < strikes.length ? strikes[i] : null));
}

export function isShown(id) {
  return !$(id).hidden;
}

const lastFocus = new Map();

export function hideWindow(id) {
  const window = $(id);
  if (window.contains(document.activeElement)) {
    lastFocus.set(id, document.activeElement);
  }
  window.hidden = true;
}

export function showWindow(id) {
  $(id).hidden = false;
}

// A shown window's focus: where it was when the window was hidden, else its first enabled
// control in tab order, as Qt gives it.
export function focusWindow(id) {
  const kept = lastFocus.get(id);
  if (kept && !kept.disabled && $(id).contains(kept)) {
    kept.focus();
    return;
  }
  const first = $(id).querySelector(".client > input:not(:disabled), .client select:not(:disabled), .client > button:not(:disabled)");
  if (first) {
    first.focus();
  }
}

export function focus(id, selectAll) {
  const element = $(id);
  element.focus();
  if (selectAll && element.select) {
    element.select();
  }
}

// The game window's cells show the focus mark only once the keyboard moves it.
export function markKeyboardFocus(on) {
  $("FGame").classList.toggle("keys", on);
}

export function focusedCell() {
  return CELLS.indexOf(document.activeElement ? document.activeElement.id : "");
}

// A modal dialog makes the rest of the page inert, the live region too: while one is open the
// live region lives in it, so that what is said then is heard, and leaves it empty, so that
// nothing stale is said once it closes.
const region = () => $("announcements");
const regionHome = new Map();

export function openDialog(id) {
  const dialog = $(id);
  if (!dialog.open) {
    dialog.showModal();
    fitDialog(dialog);
    if (!regionHome.has("parent")) {
      regionHome.set("parent", region().parentElement);
      regionHome.set("next", region().nextSibling);
    }
    region().replaceChildren();
    dialog.appendChild(region());
  }
}

export function closeDialog(id) {
  const dialog = $(id);
  if (dialog.open) {
    dialog.close();
  }
  if (region().parentElement === dialog) {
    // A message still to be said in the dialog goes with it.
    clearTimeout(pending);
    region().replaceChildren();
    regionHome.get("parent").insertBefore(region(), regionHome.get("next"));
  }
}

export function isOpen(id) {
  return $(id).open;
}

// The live region: each message in a line put in afresh, the old one gone, so that a
// repeated message is read again; two lines taken in turn, so that nothing is made anew.
let pending = 0;
const lines = [];
let nextLine = 0;
export function announce(message, afterMove) {
  clearTimeout(pending);
  if (!message) {
    return;
  }
  const say = () => {
    if (lines.length === 0) {
      lines.push(document.createElement("p"), document.createElement("p"));
      lines.forEach((line) => line.appendChild(document.createTextNode("")));
    }
    const line = lines[nextLine];
    nextLine = 1 - nextLine;
    line.firstChild.data = message;
    region().replaceChildren(line);
  };
  if (afterMove) {
    region().replaceChildren();
    pending = setTimeout(say, 50);
  } else {
    say();
  }
}

export function ended(line, again) {
  $("desk").hidden = true;
  setText("ended-line", line);
  setText("ended-again", again);
  $("ended").hidden = false;
  $("ended-again").focus();
  // The whole page changed under the player: its line is said, then the focused button.
  announce(line, true);
}

// The group of windows on the page: as designed where the page holds it, else scaled as one
// (never above 1) and centred, with a margin.
const GROUP = { left: 97, top: 65, right: 97 + 433, bottom: 373 + 111 };
const MARGIN = 8;
let scale = 1;
let offset = [0, 0];

export function fit() {
  // The page's own size, which nothing overflows (web/page.css), not a zoomed-out window's.
  const width = root.clientWidth;
  const height = root.clientHeight;
  const w = GROUP.right - GROUP.left;
  const h = GROUP.bottom - GROUP.top;
  if (width >= GROUP.right + MARGIN && height >= GROUP.bottom + MARGIN) {
    scale = 1;
    offset = [0, 0];
  } else {
    scale = Math.min(1, (width - 2 * MARGIN) / w, (height - 2 * MARGIN) / h);
    offset = [(width - w * scale) / 2 - GROUP.left * scale, (height - h * scale) / 2 - GROUP.top * scale];
  }
  root.style.setProperty("--s", String(scale));
  root.style.setProperty("--ox", offset[0] + "px");
  root.style.setProperty("--oy", offset[1] + "px");
  for (const dialog of document.querySelectorAll("dialog[open]")) {
    fitDialog(dialog);
  }
}

// The refusal stands in the middle of the setup window, as a message box over its window.
function fitDialog(dialog) {
  if (dialog.id !== "Refusal") {
    return;
  }
  const main = $("FMain");
  const x = main.offsetLeft + (main.offsetWidth - dialog.offsetWidth) / 2;
  const y = main.offsetTop + (main.offsetHeight - dialog.offsetHeight) / 2;
  dialog.style.setProperty("--x", Math.round(x) + "px");
  dialog.style.setProperty("--y", Math.round(y) + "px");
}

// A list widened at its trailing edge where the language's longest entry is wider than its
// edit field (platform::growToEntries), never nearer than 4 pixels to its window's edge.
// Measured here, in the font the browser actually draws the lists in.
const LIST_EDGE_GAP = 4;
const LIST_TEXT_INSET = 1;
const LIST_CHROME = 21; // the box's edges, its text's padding and the arrow (Fusion's 2 + 16 + 2, near enough)
export function growList(id, entries, designed) {
  const list = $(id);
  const context = document.createElement("canvas").getContext("2d");
  context.font = getComputedStyle(list).font;
  let widest = 0;
  for (const entry of entries) {
    widest = Math.max(widest, Math.ceil(context.measureText(entry).width));
  }
  const room = designed.width - LIST_CHROME;
  const box = list.parentElement;
  if (widest <= room) {
    box.style.removeProperty("width");
    return;
  }
  const most = designed.windowWidth - LIST_EDGE_GAP - designed.x;
  const width = Math.min(designed.width + widest + 2 * LIST_TEXT_INSET - room, most);
  box.style.setProperty("width", Math.max(width, designed.width) + "px");
}
