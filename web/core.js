// The game's core (web/core_api.cpp, compiled to kelvane.wasm): loaded once, then called
// with texts in and small JSON answers out. Nothing here decides; the core does.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

let exports = null;

// The core reads the browser's clock at every coin toss and computer move.
const imports = {
  env: {
    date_now: () => Date.now(),
    // Every call makes its views of the memory afresh, so a grown memory needs nothing here.
    emscripten_notify_memory_growth: () => {},
  },
  wasi_snapshot_preview1: {
    proc_exit: (code) => {
      throw new Error("kelvane: the core stopped (" + code + ")");
    },
  },
};

// Compiled as it downloads; a host that sends another type than application/wasm has it
// compiled once downloaded.
export async function load(url) {
  const response = await fetch(url, { credentials: "same-origin" });
  if (!response.ok) {
    throw new Error(response.status + " " + url);
  }
  let result;
  try {
    result = await WebAssembly.instantiateStreaming(response.clone(), imports);
  } catch (error) {
    result = await WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }
  exports = result.instance.exports;
  exports._initialize();
}

export function memoryBytes() {
  return exports.memory.buffer.byteLength;
}

// The arguments into the core's input buffer: texts, each after its length in four bytes
// (so that a text may hold any character), or the bytes of a catalogue as they are.
function put(args) {
  let bytes;
  if (args instanceof Uint8Array) {
    bytes = args;
  } else {
    const texts = (Array.isArray(args) ? args : [args || ""]).map((text) => encoder.encode(text));
    bytes = new Uint8Array(texts.reduce((sum, text) => sum + 4 + text.length, 0));
    const view = new DataView(bytes.buffer);
    let at = 0;
    for (const text of texts) {
      view.setUint32(at, text.length, true);
      bytes.set(text, at + 4);
      at += 4 + text.length;
    }
  }
  const at = exports.kv_input(bytes.length);
  new Uint8Array(exports.memory.buffer, at, bytes.length).set(bytes);
}

function answer(length) {
  return JSON.parse(decoder.decode(new Uint8Array(exports.memory.buffer, exports.kv_output(), length)));
}

function call(name, args, ...numbers) {
  put(args);
  return answer(exports[name](...numbers));
}

export const useCatalogue = (bytes) => call("kv_catalogue", bytes || new Uint8Array(0));
// The catalogue for the browser's languages among the page's: "" for the designed English.
export const chooseCatalogue = (tags, names) => call("kv_choose", [...tags, "", ...names]).name;
export const translate = (pairs) => call("kv_translate", pairs.flat()).texts;
export const texts = () => call("kv_texts", []);
export const pictures = (style, piece) => call("kv_pictures", [], style, piece);
export const previewName = (player, piece) => call("kv_preview_name", [player, piece]).name;
export const start = (onePlayer, player1, player2) => call("kv_start", [player1, player2], onePlayer ? 1 : 0);
export const newGame = (player1, player2, picture1, picture2) =>
  call("kv_new_game", [player1, player2], picture1, picture2);
export const play = (square) => call("kv_play", [], square);
export const playing = () => exports.kv_playing() !== 0;
