// The page's start: the core, the player's language, the input, then the worker that keeps
// the page for offline play. The windows are already drawn by index.html in English.
import * as core from "./core.js";
import * as view from "./actuator.js";
import * as flow from "./flow.js";
import * as input from "./input.js";
import { LAYOUT_TEXTS, CATALOGUES } from "./texts.js";

const mark = (step) => performance.mark("kelvane-" + step);

async function language() {
  const tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
  const name = core.chooseCatalogue([...tags], CATALOGUES);
  if (!name) {
    core.useCatalogue(null);
    view.setLanguage("en", false);
    return;
  }
  let packed;
  try {
    const response = await fetch("i18n/" + name + ".cat", { credentials: "same-origin" });
    if (!response.ok) {
      throw new Error(response.status + " i18n/" + name + ".cat");
    }
    packed = new Uint8Array(await response.arrayBuffer());
  } catch (error) {
    // A catalogue that cannot be had leaves the game in its designed English, as Qt does.
    console.warn("kelvane: no catalogue for " + name + ", playing in English:", error);
    core.useCatalogue(null);
    view.setLanguage("en", false);
    return;
  }
  const { rtl } = core.useCatalogue(packed);
  view.setLanguage(name.replace(/_/g, "-"), rtl);
  const translated = core.translate(LAYOUT_TEXTS.map(([, , context, english]) => [context, english]));
  LAYOUT_TEXTS.forEach(([id, kind], i) => (kind === "value" ? view.setValue : view.setText)(id, translated[i]));
}

const workers = "serviceWorker" in navigator && window.isSecureContext ? navigator.serviceWorker : null;

// A new release readied on an earlier visit takes over before the game starts, when this is
// the game's only open page: the page starts again from the new release's files. Resolves
// when this release is to start after all.
function takeOverByNewRelease() {
  if (!workers) {
    return Promise.resolve();
  }
  const controller = workers.controller;
  return workers.getRegistration().then((registration) => {
    if (!registration || !registration.waiting || !registration.active) {
      return undefined;
    }
    return new Promise((stay) => {
      let answer = null;
      const restart = () => location.reload();
      const keep = () => {
        workers.removeEventListener("controllerchange", restart);
        workers.removeEventListener("message", answered);
        stay();
      };
      const answered = (event) => {
        answer = event.data;
        if (answer === "stay") {
          keep();
        } else if (workers.controller !== controller) {
          restart();
        } else {
          setTimeout(restart, 5000);
        }
      };
      workers.addEventListener("controllerchange", restart);
      workers.addEventListener("message", answered);
      workers.startMessages();
      registration.waiting.postMessage("take-over");
      // A worker that does not answer leaves this release playing.
      setTimeout(() => answer === null && keep(), 3000);
    });
  }).catch(() => {});
}

function keepForOffline() {
  if (workers) {
    workers.register("sw.js", { updateViaCache: "none" })
      .then((registration) => registration.update()).catch(() => {});
  }
}

async function start() {
  view.fit();
  await Promise.all([core.load("kelvane.wasm").then(() => mark("core")), takeOverByNewRelease()]);
  await language();
  flow.init(core.texts(), input.setupState());
  input.bind();
  view.reveal();
  view.fit();
  mark("ready");
  // The focus as Qt gives it: the first enabled control in tab order; put there once the page
  // has finished loading, so that a screen reader that reads a loaded page from its start is
  // cut short by it and says the focused control alone.
  if (document.readyState !== "complete") {
    await new Promise((loaded) => window.addEventListener("load", loaded, { once: true }));
  }
  setTimeout(() => {
    if (!document.activeElement || document.activeElement === document.body) {
      view.focusWindow("FMain");
    }
  }, 0);
  keepForOffline();
}

start().catch((error) => {
  view.reveal();
  console.error(error);
});
