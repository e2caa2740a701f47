// The page around the game: its command line from the address, the data dir kept in the
// browser's IndexedDB, and the game's output on the console.
"use strict";

(() => {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  canvas.addEventListener("contextmenu", event => event.preventDefault());

  // `?autoplay=1&levels=N` lets the bot play, as `curbside autoplay` does.
  const args = [];
  const game = ["--assets", "/assets"];
  // `?settings=FILE` plays with another settings file (another configuration address, say), from
  // this page's own server only: a link from elsewhere must not choose the game's addresses.
  const settingsFile = "/page-settings.json";
  let settingsAddress = null;
  if (query.has("settings")) {
    let address = null;
    try { address = new URL(query.get("settings"), location.href); } catch (error) { /* refused below */ }
    if (address && address.origin === location.origin) {
      settingsAddress = address;
      game.push("--settings", settingsFile);
    } else {
      console.warn("[web] settings " + query.get("settings") + " refused: only a file of this page's own server may set them");
    }
  }
  if (query.get("autoplay") === "1") {
    args.push("autoplay", "--fast", ...game);
    if (/^[0-9]+$/.test(query.get("levels") || "")) args.push("--levels", query.get("levels"));
  } else if (query.get("prefs") === "dump") {
    // Every key of the save, one line each, as `curbside prefs dump` prints them.
    args.push("prefs", "dump");
  } else {
    args.push("play", ...game);
  }
  args.push("--data-dir", "/data");

  // Read before the game starts; one that cannot be read leaves the game's own settings.
  const readSettings = () => {
    Module.addRunDependency("page-settings");
    fetch(settingsAddress, {cache: "no-store"})
      .then(response => response.ok ? response.text() : Promise.reject(new Error("HTTP " + response.status)))
      .then(text => FS.writeFile(settingsFile, text))
      .catch(error => {
        console.warn("[web] the settings " + settingsAddress.pathname + " could not be read (" + error.message + "); playing with the game's own");
        args.splice(args.indexOf(settingsFile) - 1, 2);
      })
      .finally(() => Module.removeRunDependency("page-settings"));
  };

  const print = line => {
    console.log(line);
    // The bot's summary is what a test of the page waits for.
    if (line.startsWith("[bot] summary:")) document.title = line;
  };

  // One copy to IndexedDB at a time; a commit made during a copy is taken by the next one. Never
  // before the save was restored: the copy would replace it with an empty one.
  let restored = false;
  let persisting = false;
  let persistAgain = false;
  const persist = () => {
    if (!restored) return;
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    FS.syncfs(false, error => {
      if (error) console.warn("[web] the save could not be copied to the browser's storage: " + error);
      persisting = false;
      if (persistAgain) { persistAgain = false; persist(); }
    });
  };

  // A phone may close a hidden tab, or the whole browser, at any moment: whatever a copy still has
  // to take is taken the moment the page is hidden or left, not after the game's next commit.
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") persist(); });
  window.addEventListener("pagehide", persist);

  // Browsers let sound start only from the end of a touch, a click or a key; SDL asks at the start
  // of a touch, which is too early, and its canvas swallows the click a tap would bring. So the
  // page resumes SDL's audio context itself, at the first input that may, and says so.
  const soundInputs = ["touchend", "pointerup", "mousedown", "keydown"];
  const startSound = event => {
    const context = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (!context) return;  // the game has not opened its sound yet
    for (const type of soundInputs) document.removeEventListener(type, startSound, true);
    context.resume().then(
      () => console.log("[web] sound is on after the first " + event.type + " (" + context.state + ")"),
      error => console.warn("[web] sound could not start: " + error));
  };
  for (const type of soundInputs) document.addEventListener(type, startSound, true);

  // SDL sizes the game to the canvas when the window resizes; the safe area can change the canvas
  // alone (a turned phone, a bar shown or hidden), so that tells SDL too.
  new ResizeObserver(() => window.dispatchEvent(new Event("resize"))).observe(canvas);

  // The game ends by throwing its exit status out of its frame loop; that is its exit, not an error.
  const isExit = thrown => thrown && thrown.name === "ExitStatus";
  window.addEventListener("error", event => { if (isExit(event.error)) event.preventDefault(); });
  window.addEventListener("unhandledrejection", event => { if (isExit(event.reason)) event.preventDefault(); });

  window.Module = {
    canvas,
    arguments: args,
    print,
    printErr: print,
    curbsidePersist: persist,
    persistIdle: () => !persisting,
    preRun: [() => {
      // The data dir is restored from IndexedDB before the game opens its store.
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      Module.addRunDependency("restore-data");
      FS.syncfs(true, error => {
        // Copying back what was not read would wipe the save: this run's progress stays in the tab.
        if (error) console.warn("[web] the save could not be read from the browser's storage (" + error + "); this run's progress will not be kept");
        restored = !error;
        Module.removeRunDependency("restore-data");
      });
      if (settingsAddress) readSettings();
    }],
    onRuntimeInitialized: () => { status.remove(); },
    onExit: code => {
      persist();
      console.log("[web] the game ended with status " + code);
      document.body.dataset.exitStatus = String(code);
    },
    setStatus: text => { if (status.isConnected) status.textContent = text || "Loading…"; },
  };
})();
