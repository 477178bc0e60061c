// The page's side of the game: loading the program, the live region that stands in for the
// desktop's screen reader support, and the page left after Quit. The program calls
// kelvanePage.painted(), .announce() and .ended() (platform/browser/Browser.cpp).
"use strict";

globalThis.kelvanePage = (() => {
  const $ = (id) => document.getElementById(id);

  function painted() {
    $("loading").hidden = true;
    keepForOffline();
  }

  // Once the game is up, a service worker keeps the page's files for playing offline (where
  // the page is served over HTTPS or from this computer).
  function keepForOffline() {
    if ("serviceWorker" in navigator && window.isSecureContext) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }

  function announce(message) {
    // A new node each time, so that a repeated message is read again.
    const region = $("announcements");
    region.textContent = "";
    const line = document.createElement("p");
    line.textContent = message;
    region.appendChild(line);
  }

  // The game's language: the live region and the page after Quit speak it.
  function language(tag, rightToLeft) {
    document.documentElement.lang = tag;
    document.documentElement.dir = rightToLeft ? "rtl" : "ltr";
  }

  function ended(line, button) {
    $("screen").hidden = true;
    const panel = $("ended");
    $("ended-line").textContent = line;
    const again = $("ended-again");
    again.textContent = button;
    panel.hidden = false;
    again.focus();
  }

  function failed(text) {
    const error = $("loading-error");
    error.textContent = text;
    error.hidden = false;
    document.querySelector("#loading .spinner").hidden = true;
  }

  function start() {
    $("ended-again").addEventListener("click", () => location.reload());
    const canvas = $("screen");
    const loader = QtLoader({
      canvasElements: [canvas],
      showLoader: () => {},
      showError: (text) => failed(text),
      showExit: () => failed(loader.exitText || "Kelvane stopped."),
      showCanvas: () => canvas.focus(),
    });
    loader.loadEmscriptenModule("kelvane");
  }

  window.addEventListener("load", start);
  return { painted, announce, language, ended };
})();
