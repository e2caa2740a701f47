// The browser build played in a headless Chromium at a phone's size, touch emulated:
//   node --experimental-websocket web/test/browser_test.mjs BUILD_DIR
// 1. the remote configuration through the browser's fetch: a server that fails, stays silent or
//    answers too much gives "Fetch False" and the defaults; a served one with a changed switch gives
//    "Fetch True" and the switch's effect (the pickup interstitial after five pieces);
// 2. sound starts on the first touch, with no error on the console;
// 3. the tab is closed the moment the cash is taken, and the browser the moment the level
//    advances: a fresh tab, and a fresh browser on the same profile, find "CurrentCoins" and
//    "SelectedLevel" as they were committed;
// 4. portrait 390x844: `?autoplay=1&levels=2` plays two levels ("2 of 2 levels finished"), and the
//    save is the same after a new load and after a reload;
// 5. landscape 844x390: the street's frame rate is measured, then the phone is turned to portrait;
// in both, the game fills what a notch and a home bar leave free; screenshots go to
// BUILD_DIR/shots/. Prints the download size, the first frame and the frame rate against the
// build's goals. Exits 0 only when all of that held.
import {spawn} from "node:child_process";
import {createServer} from "node:http";
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {extname, join, normalize} from "node:path";
import {gzipSync} from "node:zlib";

const buildDir = process.argv[2];
const sourceDir = new URL("../..", import.meta.url).pathname;
const levels = 2;
const playSeconds = 900;
const shots = join(buildDir, "shots");
mkdirSync(shots, {recursive: true});

const children = [];
const profile = mkdtempSync(join(tmpdir(), "curbside-browser-"));
let server;
// Each browser runs in a process group of its own: its renderers and helpers go with it.
const stopBrowser = async chromium => {
  if (chromium.exitCode !== null || chromium.signalCode !== null) return;
  const exited = new Promise(resolve => chromium.once("exit", resolve));
  process.kill(-chromium.pid, "SIGKILL");
  await exited;
};
const finish = async code => {
  await Promise.all(children.map(stopBrowser));
  server?.close();
  rmSync(profile, {recursive: true, force: true, maxRetries: 10});
  process.exit(code);
};
const consoleLines = [];
const fail = async why => {
  // The page's last words say why, and what it still waits for when it has none.
  for (const line of consoleLines.slice(-20)) console.log(`  page: ${line}`);
  const waitingFor = await Promise.race([sleep(2000), evaluate(`JSON.stringify({status: document.getElementById("status")?.textContent,
    loading: performance.getEntriesByType("resource").filter(entry => !entry.responseEnd).map(entry => entry.name)})`).catch(() => "")]);
  if (waitingFor) console.log(`  page: ${waitingFor}`);
  writeFileSync(join(shots, "console.log"), consoleLines.join("\n") + "\n");
  console.log(`web test: ${why}`);
  await finish(1);
};
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Resolves with the first match of `pattern` in a child's output.
const watch = (stream, pattern) => new Promise(resolve => {
  let text = "";
  stream.on("data", chunk => {
    text += chunk;
    const found = text.match(pattern);
    if (found) resolve(found);
  });
});

// ---- The page's server, with the configurations a test serves beside it ----------------------

const sampleConfig = JSON.parse(readFileSync(join(sourceDir, "assets/config/remote_config.json"), "utf8"));
const shippedSettings = JSON.parse(readFileSync(join(sourceDir, "assets/config/settings.json"), "utf8"));
const configTimeoutSeconds = 2;
// Each configuration answer the test serves, by name: /test/settings-NAME.json points the game at
// /test/config-NAME.
const configAnswers = {
  // The first level's five pieces bring the pickup interstitial, where the shipped seven would not.
  served: response => response.end(JSON.stringify({...sampleConfig, TrashCountNumber: 5})),
  failing: response => { response.statusCode = 500; response.end("down"); },
  silent: () => {},
  huge: response => response.end(JSON.stringify({...sampleConfig, padding: "x".repeat(2 << 20)})),
};
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png"};
server = createServer((request, response) => {
  const path = new URL(request.url, "http://page").pathname;
  response.setHeader("Cache-Control", "no-cache");
  const settings = path.match(/^\/test\/settings-(\w+)\.json$/);
  const config = path.match(/^\/test\/config-(\w+)$/);
  if (settings && configAnswers[settings[1]]) {
    const url = `http://${request.headers.host}/test/config-${settings[1]}`;
    response.end(JSON.stringify({...shippedSettings, remoteConfig: {url, timeoutSeconds: configTimeoutSeconds}}));
  } else if (config && configAnswers[config[1]]) {
    configAnswers[config[1]](response);
  } else {
    try {
      const body = readFileSync(join(buildDir, normalize(path === "/" ? "/index.html" : path)));
      response.setHeader("Content-Type", types[extname(path)] ?? "application/octet-stream");
      response.end(body);
    } catch {
      response.statusCode = 404;
      response.end();
    }
  }
});
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// ---- The browser, driven through a minimal DevTools client -----------------------------------

let send;
let page;
let sessionId;
const listeners = [];
const browserErrors = [];

// A browser on the test's profile, as a phone keeps one; a new one finds what the last one kept.
const launch = async () => {
  const chromium = spawn("chromium", [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
    "--no-first-run", "--autoplay-policy=document-user-activation-required", "--remote-debugging-port=0",
    `--user-data-dir=${profile}`, "about:blank"], {detached: true});
  children.push(chromium);
  const [, browserSocket] = await watch(chromium.stderr, /DevTools listening on (ws:\/\/\S+)/);
  const socket = new WebSocket(browserSocket);
  await new Promise(resolve => socket.addEventListener("open", resolve));
  let lastId = 0;
  const waiting = new Map();
  socket.addEventListener("message", ({data}) => {
    const message = JSON.parse(data);
    if (message.id && waiting.has(message.id)) {
      const {resolve, reject} = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else resolve(message.result);
    } else if (message.method) {
      for (const listen of listeners) listen(message);
    }
  });
  send = (method, params = {}, session) => new Promise((resolve, reject) => {
    const id = ++lastId;
    waiting.set(id, {resolve, reject});
    socket.send(JSON.stringify({id, method, params, sessionId: session}));
  });
  return chromium;
};

// A new tab, which the page functions below drive.
let tab;
const openTab = async () => {
  ({targetId: tab} = await send("Target.createTarget", {url: "about:blank"}));
  ({sessionId} = await send("Target.attachToTarget", {targetId: tab, flatten: true}));
  page = (method, params) => send(method, params, sessionId);
  await page("Runtime.enable");
  await page("Page.enable");
  await page("Log.enable");
};

listeners.push(message => {
  if (message.sessionId !== sessionId) return;
  if (message.method === "Runtime.exceptionThrown")
    browserErrors.push(`exception: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
  // The failing configuration server's answer is the test's own doing.
  if (message.method === "Log.entryAdded" && message.params.entry.level === "error" &&
      !message.params.entry.url?.includes("/test/config-"))
    browserErrors.push(`${message.params.entry.source}: ${message.params.entry.text}`);
  if (message.method !== "Runtime.consoleAPICalled") return;
  const line = message.params.args.map(arg => arg.value ?? arg.description ?? "").join(" ");
  if (message.params.type === "error") browserErrors.push(line);
  consoleLines.push(line);
});
const evaluate = async expression => (await page("Runtime.evaluate", {expression, returnByValue: true})).result.value;

// Insets of a phone's notch and home bar; the page must keep the game out of them.
const portraitInsets = {top: 47, bottom: 34, left: 0, right: 0};
const landscapeInsets = {top: 0, bottom: 21, left: 47, right: 47};
let insets = {top: 0, bottom: 0, left: 0, right: 0};
const phone = async (width, height, safeArea) => {
  await page("Emulation.setDeviceMetricsOverride", {width, height, deviceScaleFactor: 1, mobile: true});
  await page("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
  await page("Emulation.setSafeAreaInsetsOverride", {insets: safeArea});
  insets = safeArea;
};
const open = async query => {
  consoleLines.length = 0;
  // Straight from a game page to the next, this headless browser now and then never runs the next
  // one's script; through a blank page it always does.
  await page("Page.navigate", {url: "about:blank"});
  await sleep(300);
  const loaded = Date.now();
  await page("Page.navigate", {url: `${origin}/index.html${query}`});
  return loaded;
};
const until = async (test, seconds, what) => {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100))
    if (await test()) return;
  await fail(`${what} did not happen within ${seconds} s`);
};
const logged = text => consoleLines.some(line => line.includes(text));
const untilLogged = (text, seconds) => until(() => logged(text), seconds, `"${text}"`);
const screenshot = async name => {
  const {data} = await page("Page.captureScreenshot", {format: "png"});
  writeFileSync(join(shots, name), Buffer.from(data, "base64"));
  console.log(`web test: screenshot ${join(shots, name)}`);
};
const firstFrameSeconds = async () => (await evaluate("Module.firstFrameAt || 0")) / 1000;
const exited = () => evaluate("document.body.dataset.exitStatus !== undefined && Module.persistIdle()");

// The game draws into all the page leaves free of the insets, at the screen's own resolution.
const checkFillsSafeArea = async (width, height) => {
  const canvas = JSON.parse(await evaluate(`(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    const canvas = document.getElementById("canvas");
    return JSON.stringify({left: box.left, top: box.top, width: box.width, height: box.height,
                           pixelsWide: canvas.width, pixelsHigh: canvas.height});
  })()`));
  const expected = {left: insets.left, top: insets.top, width: width - insets.left - insets.right,
                    height: height - insets.top - insets.bottom};
  for (const key of Object.keys(expected))
    if (Math.abs(canvas[key] - expected[key]) > 0.5) await fail(`the game's ${key} is ${canvas[key]}, not ${expected[key]}, at ${width}x${height}`);
  if (canvas.pixelsWide !== expected.width || canvas.pixelsHigh !== expected.height)
    await fail(`the game draws ${canvas.pixelsWide}x${canvas.pixelsHigh} pixels into a ${expected.width}x${expected.height} place`);
  console.log(`web test: at ${width}x${height} the game fills ${expected.width}x${expected.height} inside the phone's safe area`);
};

// Every key of the save, as `?prefs=dump` prints it.
const readSave = async () => {
  await until(exited, 30, "the save dump");
  const keys = new Map();
  for (const line of consoleLines) {
    const [key, kind, value] = line.split("\t");
    if (kind) keys.set(key, `${kind} ${value}`);
  }
  return keys;
};
const dumpSave = async () => {
  await open("?prefs=dump");
  return readSave();
};
const intOf = (save, key) => Number((save.get(key) ?? "int 0").split(" ")[1]);

// ---- The goals' first number: what a phone downloads -----------------------------------------

const downloadBytes = ["curbside.wasm", "curbside.data", "curbside.js"]
  .reduce((sum, file) => sum + gzipSync(readFileSync(join(buildDir, file)), {level: 9}).length, 0);
console.log(`web test: goal: wasm + data + js ${(downloadBytes / 1e6).toFixed(1)} MB compressed (at most 20 MB)`);

let browser = await launch();
await openTab();

// 1. Configurations that fail leave the defaults: nothing was fetched before, so nothing is cached.
await phone(390, 844, portraitInsets);
for (const [name, why] of [["failing", "HTTP 500"], ["silent", `timed out after ${configTimeoutSeconds} s`],
                           ["huge", "the answer is larger than a configuration"]]) {
  await open(`?autoplay=1&levels=1&settings=/test/settings-${name}.json`);
  await untilLogged("Fetch ", 60);
  if (!logged("Fetch False")) await fail(`a ${name} configuration server did not leave the defaults`);
  if (!logged(`Remote config fetch failed: ${why}; keeping the previous values`))
    await fail(`a ${name} configuration server did not fail with "${why}"`);
  console.log(`web test: a ${name} configuration server: "Fetch False", the defaults kept (${why})`);
}

// 2 and 3. A served configuration, sound on the first touch, and the tab closed after the cash.
const coinsBefore = intOf(await dumpSave(), "CurrentCoins");
await open("?autoplay=1&levels=1&settings=/test/settings-served.json");
await until(async () => (await firstFrameSeconds()) > 0, 60, "a first frame");
await untilLogged("Fetch True", 30);
const soundBefore = await evaluate("Module.SDL2?.audioContext?.state");
if (soundBefore !== "suspended") await fail(`sound was ${soundBefore} before a touch, not suspended`);
// A tap on the sky, where nothing is to be pressed.
for (const type of ["touchStart", "touchEnd"])
  await page("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [{x: 195, y: 200}]});
await untilLogged("[web] sound is on after the first ", 10);
const soundOn = consoleLines.find(line => line.includes("[web] sound is on after the first "));
if (!soundOn.endsWith("(running)")) await fail(`the sound did not start on a touch: ${soundOn}`);
console.log(`web test: ${soundOn}`);
await untilLogged("counter achieved =======", playSeconds);
await untilLogged("[bot] took the cash", playSeconds);
await send("Target.closeTarget", {targetId: tab});
console.log(`web test: closed the tab as the cash was taken`);
await openTab();
await phone(390, 844, portraitInsets);
const pickupAd = consoleLines.findIndex(line => line.includes("counter achieved ======="));
if (!consoleLines.slice(pickupAd).some(line => line.includes("Interstitial ad full screen content opened.")))
  await fail("the served configuration's pickup interstitial was not shown");
console.log(`web test: the served configuration: "Fetch True", the pickup interstitial after five pieces`);
const afterClosedTab = await dumpSave();
if (intOf(afterClosedTab, "CurrentCoins") < coinsBefore + 1000)
  await fail(`CurrentCoins was ${coinsBefore} and is ${afterClosedTab.get("CurrentCoins")} after the cash and a closed tab`);
console.log(`web test: CurrentCoins ${afterClosedTab.get("CurrentCoins")} kept across a tab closed at the cash`);

// 4. Two levels through the touch path, portrait, with the shipped configuration.
const playStarted = await open(`?autoplay=1&levels=${levels}`);
await until(async () => (await firstFrameSeconds()) > 0, 60, "a first frame");
const firstFrame = await firstFrameSeconds();
console.log(`web test: goal: first frame ${firstFrame.toFixed(2)} s after the page started loading (at most 5 s)`);
await sleep(15000);
await checkFillsSafeArea(390, 844);
await screenshot("portrait-390x844.png");
await until(() => logged("[bot] summary:"), playSeconds, "the bot's summary");
const summary = consoleLines.find(line => line.startsWith("[bot] summary:"));
console.log(summary);
console.log(`web test: the bot's run took ${((Date.now() - playStarted) / 1000).toFixed(0)} s`);
await until(exited, 30, "the game's exit and its last save");

const before = await dumpSave();
consoleLines.length = 0;
await page("Page.reload");
await sleep(500);
const after = await readSave();
for (const key of ["CurrentCoins", "SelectedLevel"]) {
  if (!before.has(key)) await fail(`the save has no ${key} after the bot's run`);
  if (after.get(key) !== before.get(key)) await fail(`${key} was ${before.get(key)} and is ${after.get(key)} after a reload`);
  console.log(`web test: ${key} ${after.get(key)} kept across a reload`);
}

// 3. The whole browser closed the moment the level advances; a new one on the same profile.
await open("?autoplay=1&levels=1");
await untilLogged("----------Next Level", playSeconds);
const closed = new Promise(resolve => browser.once("exit", resolve));
await send("Browser.close");
await closed;  // the next one may have the profile only then
console.log("web test: closed the browser as the level advanced");
browser = await launch();
await openTab();
await phone(390, 844, portraitInsets);
const afterClosedBrowser = await dumpSave();
if (intOf(afterClosedBrowser, "SelectedLevel") !== intOf(after, "SelectedLevel") + 1 ||
    intOf(afterClosedBrowser, "CurrentCoins") < intOf(after, "CurrentCoins") + 1000)
  await fail(`SelectedLevel ${after.get("SelectedLevel")} and CurrentCoins ${after.get("CurrentCoins")} are ` +
       `${afterClosedBrowser.get("SelectedLevel")} and ${afterClosedBrowser.get("CurrentCoins")} after a level and a closed browser`);
for (const key of ["CurrentCoins", "SelectedLevel"])
  console.log(`web test: ${key} ${afterClosedBrowser.get(key)} kept across a browser closed as the level advanced`);

// 5. The street in landscape: its frame rate, and how it looks.
await phone(844, 390, landscapeInsets);
await open("?autoplay=1&levels=1");
await until(async () => (await firstFrameSeconds()) > 0, 60, "a first frame");
await sleep(10000);
const framesBefore = await evaluate("Module.framesShown");
await sleep(10000);
const framesPerSecond = ((await evaluate("Module.framesShown")) - framesBefore) / 10;
console.log(`web test: goal: the street at 844x390: ${framesPerSecond.toFixed(1)} frames per second (at least 30)`);
await checkFillsSafeArea(844, 390);
await screenshot("landscape-844x390.png");
// Turned to portrait while it plays.
await phone(390, 844, portraitInsets);
await sleep(2000);
await checkFillsSafeArea(390, 844);
await screenshot("turned-390x844.png");

if (browserErrors.length > 0) await fail(`errors on the console:\n  ${browserErrors.join("\n  ")}`);
const finished = summary.match(/(\d+) of (\d+) levels finished/);
await finish(finished && Number(finished[1]) === levels && Number(finished[2]) === levels ? 0 : 1);
