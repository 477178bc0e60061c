// The page's side of the game: loading the program, the live region that stands in for the
// desktop's screen reader support, and the page left after Quit. The program calls
// kelvanePage.painted(), .announce() and .ended() (platform/browser/Browser.cpp).
//
// The program is loaded here rather than by Qt's own loader, which runs the program's script
// through eval(), and the page allows no generated script (its Content-Security-Policy).
"use strict";

globalThis.kelvanePage = (() => {
  const $ = (id) => document.getElementById(id);

  function painted() {
    $("loading").hidden = true;
    keepForOffline();
  }

  const workers = "serviceWorker" in navigator && window.isSecureContext ? navigator.serviceWorker : null;

  // Once the game is up, a service worker keeps the page's files for playing offline (where
  // the page is served over HTTPS or from this computer), and looks for a new release, which
  // it readies beside this one for the next start (packaging/web/sw.js.in).
  function keepForOffline() {
    if (workers) {
      workers.register("sw.js", { updateViaCache: "none" })
        .then((registration) => registration.update()).catch(() => {});
    }
  }

  // A new release readied on an earlier visit takes over before the program loads, when this
  // is the game's only open page: the page starts again from the new release's files. Resolves
  // when this release is to start after all.
  function takeOverByNewRelease() {
    if (!workers) {
      return Promise.resolve();
    }
    // The release that served this page.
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
        // Once the new release takes over, this page only waits to start again from it; if
        // it took this page before the listener was there, at once.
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

  // The steps of the start, as performance marks, for tests/web/trace.py (a mark costs
  // next to nothing); the program marks its own ("first-paint", platform/browser/Browser.cpp).
  function mark(step) {
    performance.mark("kelvane-" + step);
  }

  // Qt's WebAssembly platform reads these from the program's module.
  function programSettings(canvas, compiled) {
    const stopped = (text) => failed(text || "Kelvane stopped.");
    return {
      qtContainerElements: [canvas],
      qtFontDpi: 96,
      print: () => {},
      printErr: () => {},
      locateFile: (name) => name,
      instantiateWasm(imports, done) {
        compiled.then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => {
            mark("instantiated");
            done(instance, module);
          }))
          .catch((error) => stopped(String(error)));
        return {};
      },
      onRuntimeInitialized: () => {
        mark("main");
        canvas.focus();
      },
      onAbort: (text) => stopped(text),
      // Only an error ends the program; Qt goes on after main() returns.
      quit: (code, error) => {
        if (code !== 0) {
          stopped(error && error.name !== "ExitStatus" ? String(error) : "");
        }
      },
    };
  }

  // The program compiled while it downloads (the download began with the page, index.html).
  function compileProgram() {
    const program = fetch("kelvane.wasm", { credentials: "same-origin" }).then((response) => {
      if (!response.ok) {
        throw new Error(response.status + " " + response.statusText + " " + response.url);
      }
      return response;
    });
    return program.then((response) => WebAssembly.compileStreaming(response.clone())
      // A host that sends another type than application/wasm: compiled once downloaded.
      .catch(() => {
        mark("compiled-whole");
        return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
      }));
  }

  function loadScript(name) {
    return new Promise((loaded, refused) => {
      const script = document.createElement("script");
      script.src = name;
      script.onload = loaded;
      script.onerror = () => refused(new Error("could not load " + name));
      document.body.appendChild(script);
    });
  }

  function webGLAvailable() {
    try {
      return !!document.createElement("canvas").getContext("webgl");
    } catch (error) {
      return false;
    }
  }

  function start() {
    $("ended-again").addEventListener("click", () => location.reload());
    if (typeof WebAssembly !== "object") {
      failed("Error: WebAssembly is not supported");
      return;
    }
    if (!webGLAvailable()) {
      failed("Error: WebGL is not supported");
      return;
    }
    const canvas = $("screen");
    const compiled = compileProgram();
    compiled.then(() => mark("compiled"), (error) => failed(String(error)));
    Promise.all([loadScript("kelvane.js").then(() => mark("script")), takeOverByNewRelease()])
      .then(() => createQtAppInstance(programSettings(canvas, compiled)))
      .catch((error) => failed(String(error)));
  }

  // page.js is the body's last element: the page is there, its styles applied.
  start();
  return { painted, announce, language, ended };
})();
