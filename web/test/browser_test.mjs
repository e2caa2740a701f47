// The browser build played in a headless Chromium at a phone's size, touch emulated:
//   node --experimental-websocket web/test/browser_test.mjs BUILD_DIR
// 1. portrait 390x844: `?autoplay=1&levels=2` plays two levels; the bot's summary line is printed
//    and must say "2 of 2 levels finished";
// 2. the save is read back after a new load and after a reload: "CurrentCoins" and "SelectedLevel"
//    must be there and unchanged;
// 3. landscape 844x390: the street's frame rate is measured;
// screenshots of both go to BUILD_DIR/shots/. Exits 0 only when all of that held.
import {spawn} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

const buildDir = process.argv[2];
const levels = 2;
const playSeconds = 900;
const shots = join(buildDir, "shots");
mkdirSync(shots, {recursive: true});

const children = [];
const profile = mkdtempSync(join(tmpdir(), "curbside-browser-"));
const finish = code => {
  for (const child of children) child.kill();
  rmSync(profile, {recursive: true, force: true});
  process.exit(code);
};
const consoleLines = [];
const fail = why => {
  // The page's last words say why.
  for (const line of consoleLines.slice(-20)) console.log(`  page: ${line}`);
  writeFileSync(join(shots, "console.log"), consoleLines.join("\n") + "\n");
  console.log(`web test: ${why}`);
  finish(1);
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

const server = spawn("python3", [new URL("../serve.py", import.meta.url).pathname, buildDir, "0"]);
children.push(server);
const [, origin] = await watch(server.stdout, /served at (http:\/\/[^\s]+)\//);

const chromium = spawn("chromium", [
  "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
  "--no-first-run", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank"]);
children.push(chromium);
const [, browserSocket] = await watch(chromium.stderr, /DevTools listening on (ws:\/\/\S+)/);

// A minimal DevTools client: one socket, one page session.
const socket = new WebSocket(browserSocket);
await new Promise(resolve => socket.addEventListener("open", resolve));
let lastId = 0;
const waiting = new Map();
const listeners = [];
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
const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
  const id = ++lastId;
  waiting.set(id, {resolve, reject});
  socket.send(JSON.stringify({id, method, params, sessionId}));
});

const {targetId} = await send("Target.createTarget", {url: "about:blank"});
const {sessionId} = await send("Target.attachToTarget", {targetId, flatten: true});
const page = (method, params) => send(method, params, sessionId);
await page("Runtime.enable");
await page("Page.enable");

listeners.push(message => {
  if (message.method === "Runtime.exceptionThrown" && message.sessionId === sessionId)
    consoleLines.push(`exception: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
  if (message.method !== "Runtime.consoleAPICalled" || message.sessionId !== sessionId) return;
  consoleLines.push(message.params.args.map(arg => arg.value ?? arg.description ?? "").join(" "));
});
const evaluate = async expression => (await page("Runtime.evaluate", {expression, returnByValue: true})).result.value;

const phone = async (width, height) => {
  await page("Emulation.setDeviceMetricsOverride", {width, height, deviceScaleFactor: 1, mobile: true});
  await page("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
};
const open = async query => {
  consoleLines.length = 0;
  const loaded = Date.now();
  await page("Page.navigate", {url: `${origin}/index.html${query}`});
  return loaded;
};
const until = async (test, seconds, what) => {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(250))
    if (await test()) return;
  fail(`${what} did not happen within ${seconds} s`);
};
const screenshot = async name => {
  const {data} = await page("Page.captureScreenshot", {format: "png"});
  writeFileSync(join(shots, name), Buffer.from(data, "base64"));
  console.log(`web test: screenshot ${join(shots, name)}`);
};
const firstFrameSeconds = async () => (await evaluate("Module.firstFrameAt || 0")) / 1000;
const exited = () => evaluate("document.body.dataset.exitStatus !== undefined && Module.persistIdle()");

// 1. Two levels through the touch path, portrait.
await phone(390, 844);
const playStarted = await open(`?autoplay=1&levels=${levels}`);
await until(async () => (await firstFrameSeconds()) > 0, 60, "a first frame");
console.log(`web test: first frame ${(await firstFrameSeconds()).toFixed(2)} s after the page started loading`);
await sleep(15000);
await screenshot("portrait-390x844.png");
await until(() => consoleLines.some(line => line.startsWith("[bot] summary:")), playSeconds, "the bot's summary");
const summary = consoleLines.find(line => line.startsWith("[bot] summary:"));
console.log(summary);
console.log(`web test: the bot's run took ${((Date.now() - playStarted) / 1000).toFixed(0)} s`);
await until(exited, 30, "the game's exit and its last save");

// 2. The save survives a new load and a reload.
const readSave = async () => {
  await until(exited, 30, "the save dump");
  const keys = new Map();
  for (const line of consoleLines) {
    const [key, kind, value] = line.split("\t");
    if (kind) keys.set(key, `${kind} ${value}`);
  }
  return keys;
};
await open("?prefs=dump");
const before = await readSave();
consoleLines.length = 0;
await page("Page.reload");
await sleep(500);
const after = await readSave();
for (const key of ["CurrentCoins", "SelectedLevel"]) {
  if (!before.has(key)) fail(`the save has no ${key} after the bot's run`);
  if (after.get(key) !== before.get(key)) fail(`${key} was ${before.get(key)} and is ${after.get(key)} after a reload`);
  console.log(`web test: ${key} ${after.get(key)} kept across a reload`);
}

// 3. The street in landscape: its frame rate, and how it looks.
await phone(844, 390);
await open("?autoplay=1&levels=1");
await until(async () => (await firstFrameSeconds()) > 0, 60, "a first frame");
await sleep(10000);
const framesBefore = await evaluate("Module.framesShown");
await sleep(10000);
const framesPerSecond = ((await evaluate("Module.framesShown")) - framesBefore) / 10;
console.log(`web test: the street at 844x390: ${framesPerSecond.toFixed(1)} frames per second`);
await screenshot("landscape-844x390.png");

const finished = summary.match(/(\d+) of (\d+) levels finished/);
finish(finished && Number(finished[1]) === levels && Number(finished[2]) === levels ? 0 : 1);
