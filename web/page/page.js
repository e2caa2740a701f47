// The page around the game: its command line from the address, the data dir kept in the
// browser's IndexedDB, and the game's output on the console. (SDL starts the sound on the first
// touch, click or key, as browsers require.)
"use strict";

(() => {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  canvas.addEventListener("contextmenu", event => event.preventDefault());

  // `?autoplay=1&levels=N` lets the bot play, as `curbside autoplay` does.
  const args = [];
  const game = ["--assets", "/assets"];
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

  const print = line => {
    console.log(line);
    // The bot's summary is what a test of the page waits for.
    if (line.startsWith("[bot] summary:")) document.title = line;
  };

  // One copy to IndexedDB at a time; a commit made during a copy is taken by the next one.
  let persisting = false;
  let persistAgain = false;
  const persist = () => {
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    FS.syncfs(false, error => {
      if (error) console.warn("[web] the save could not be copied to the browser's storage: " + error);
      persisting = false;
      if (persistAgain) { persistAgain = false; persist(); }
    });
  };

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
        if (error) console.warn("[web] the save could not be read from the browser's storage: " + error);
        Module.removeRunDependency("restore-data");
      });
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
