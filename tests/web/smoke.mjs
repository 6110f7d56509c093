// Plays the browser build the way a child on a tablet would, in headless Chromium: the start screen, the
// play button, the pet's screen, a biscuit dragged onto the puppy, then a reload that must find the same
// coins and stock. Screenshots of each step go to the folder given as the first argument.
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, writeFile, mkdir, mkdtemp } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, extname, resolve } from 'node:path';

const root = resolve(process.argv[2] || 'build/web');
const shots = resolve(process.argv[3] || 'build/web-smoke');
const width = Number(process.env.ZUNKO_WEB_WIDTH || 1024);
const height = Number(process.env.ZUNKO_WEB_HEIGHT || 768);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function fail(message) {
  console.error('web smoke: ' + message);
  process.exit(1);
}

const server = createServer(async (req, res) => {
  const path = join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html'));
  if (!path.startsWith(root)) { res.writeHead(403).end(); return; }
  try {
    const body = await readFile(path);
    res.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' }).end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

const executable = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
const browser = await chromium.launch({
  executablePath: executable,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
});
const context = await browser.newContext({ viewport: { width, height }, hasTouch: true });
const page = await context.newPage();
const log = [];
page.on('console', (m) => log.push(m.text()));
page.on('pageerror', (e) => log.push('page error: ' + e.message));
await mkdir(shots, { recursive: true });

async function open() {
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.zunkopetPrimeiroQuadro !== undefined, null, { timeout: 60000 })
    .catch(() => fail('no first frame\n' + log.join('\n')));
  return Date.now() - start;
}
const at = (fx, fy) => ({ x: Math.round(fx * width), y: Math.round(fy * height) });
async function tap(fx, fy) {
  const p = at(fx, fy);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(400);
}
async function drag(from, to) {
  const a = at(...from), b = at(...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  for (let i = 1; i <= 20; ++i) {
    await page.mouse.move(a.x + ((b.x - a.x) * i) / 20, a.y + ((b.y - a.y) * i) / 20);
    await page.waitForTimeout(25);
  }
  await page.mouse.up();
  await page.waitForTimeout(1500);
}
async function shot(name) {
  await page.screenshot({ path: join(shots, name + '.png') });
}
// The save as the page keeps it: read back from its IndexedDB folder and queried with Python's sqlite3.
async function saved() {
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of ['zunkopet.sqlite3', 'zunkopet.sqlite3-wal']) {
      try { out[name] = Array.from(Module.FS.readFile('/save/' + name)); } catch { }
    }
    return out;
  });
  const dir = await mkdtemp(join(tmpdir(), 'zunkopet-web-'));
  for (const [name, bytes] of Object.entries(files)) await writeFile(join(dir, name), Buffer.from(bytes));
  const query = "import sqlite3,sys,json; c=sqlite3.connect(sys.argv[1]); " +
    "print(json.dumps(dict(c.execute(\"SELECT key, value FROM prefs WHERE key LIKE '%moedas' OR key LIKE '%itemEstoque%'\").fetchall())))";
  return JSON.parse(execFileSync('python3', ['-c', query, join(dir, 'zunkopet.sqlite3')]).toString());
}

const firstFrameMs = await open();
await page.waitForTimeout(1500);
await shot('1-inicio');
await tap(0.5, 0.855); // the play button
await page.waitForTimeout(3000);
await shot('2-zunko');
await tap(0.5, 0.97); // the message goes
await tap(0.935, 0.50); // backyard → kitchen
await page.waitForTimeout(2500);
await tap(0.5, 0.97);
await page.waitForTimeout(1000);
await shot('3-cozinha');
const before = await saved();
await drag([0.19, 0.86], [0.53, 0.60]); // the biscuit onto the puppy
await page.waitForTimeout(2000);
await shot('4-comeu');
const fed = await saved();
if (fed.zunkopet_01_itemEstoqueBISCOITO !== before.zunkopet_01_itemEstoqueBISCOITO - 1)
  fail(`the biscuit was not eaten: stock ${before.zunkopet_01_itemEstoqueBISCOITO} → ${fed.zunkopet_01_itemEstoqueBISCOITO}\n` + log.join('\n'));
await page.reload();
await page.waitForFunction(() => window.zunkopetPrimeiroQuadro !== undefined, null, { timeout: 60000 });
await page.waitForTimeout(1500);
await shot('5-recarregado');
const after = await saved();
for (const key of Object.keys(fed))
  if (after[key] !== fed[key]) fail(`${key} was ${fed[key]} before the reload and ${after[key]} after`);
await tap(0.5, 0.855);
await page.waitForTimeout(3000);
await shot('6-zunko-de-novo');
// Frames per second on the pet's screen, and on a blank page in the same browser.
const fps = (p) => p.evaluate(() => new Promise((ok) => {
  let n = 0;
  const start = performance.now();
  const tick = () => { ++n; if (performance.now() - start < 3000) requestAnimationFrame(tick); else ok(n / 3); };
  requestAnimationFrame(tick);
}));
const petFps = await fps(page);
const blank = await context.newPage();
await blank.goto('about:blank');
const blankFps = await fps(blank);
console.log(`web smoke: ${petFps.toFixed(1)} frames per second on the pet's screen, ${blankFps.toFixed(1)} on a blank page`);
console.log(`web smoke: coins ${after.zunkopet_01_moedas}, biscuits ${after.zunkopet_01_itemEstoqueBISCOITO}, the same after a reload`);
console.log(`web smoke: first frame after ${firstFrameMs} ms`);
await browser.close();
server.close();
