// The web edition's speed and size, in Debian's Chromium (headless, driven
// by puppeteer-core from tests/web), against the built site served on
// 127.0.0.1 gzip-compressed, as a web host would. Side by side in one run:
//   - page open (navigation start) to the first reading shown, over cold
//     loads, each in a fresh browser context (empty cache, no service
//     worker); the birth is put into the controls and the calculate button
//     clicked by script as soon as the page says it is ready, so no typing
//     time is counted;
//   - one reading after that, over many births: the reading module alone
//     (the controls handed over and the reading calculated, in a second
//     instance of the module on the same page), the JSON parsed, and the
//     whole reading shown (the button clicked to the page laid out);
//   - the gzipped size of what the page loads, and of the atlas it loads on
//     the first place search.
// A benchmark, not a test: it prints figures and fails only when it cannot
// measure.
//
//   node bench/web/page_bench.mjs SITE [COLD-LOADS] [READINGS]

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const tests = path.resolve(here, '../../tests/web');
const {Births} = await import(pathToFileURL(path.join(tests, 'births.mjs')).href);
const {LaunchChromium} = await import(pathToFileURL(path.join(tests, 'chromium.mjs')).href);

const [site, coldArg, readingsArg] = process.argv.slice(2);
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: page_bench.mjs SITE [COLD-LOADS] [READINGS]   (SITE: build/wasm/site)');
  process.exit(64);
}
const kColdLoads = Number(coldArg || 15);
const kReadings = Number(readingsArg || 200);
const kWarmUp = 20;
const kPrefix = '/any/path/';

// The site, each file held gzip-compressed (level 9) beside its bytes; the
// atlas's WebAssembly is stored compressed already and goes as it is.
const kTypes = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
                '.gz': 'application/gzip'};
const files = new Map();
for (const name of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, name));
  const compressed = name.endsWith('.gz') ? null : zlib.gzipSync(bytes, {level: 9});
  files.set(name, {bytes, compressed, type: kTypes[path.extname(name)] || 'application/octet-stream'});
}
const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://127.0.0.1');
  let name = url.pathname.startsWith(kPrefix) ? url.pathname.slice(kPrefix.length) : null;
  if (name === '') name = 'index.html';
  const file = files.get(name);
  if (!file) {
    response.writeHead(404).end();
    return;
  }
  const gzip = file.compressed && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  response.writeHead(200, {'Content-Type': file.type, 'Cache-Control': 'no-cache',
                           ...(gzip ? {'Content-Encoding': 'gzip'} : {})});
  response.end(gzip ? file.compressed : file.bytes);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}${kPrefix}`;

const {browser, close: closeBrowser} = await LaunchChromium('rizu-bench-chromium-');

const births = Births(64).slice(0, 64);  // the spread of valid births; the table's refused inputs come after
const Median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Page script: puts a birth into the controls, as a visitor's choices
// leave them.
function FillSource() {
  return `window.rizuBenchFill = (b) => {
    const $ = (id) => document.getElementById(id);
    for (const id of ['txtName', 'txtLatD', 'txtLatM', 'txtLonD', 'txtLonM', 'txtCity', 'txtState', 'txtCountry']) $(id).value = b[id];
    for (const id of ['cboDate', 'cboMonth', 'cboYear', 'cboHour', 'cboMinute', 'cboTimeZone']) $(id).selectedIndex = b[id];
    $('optLatSouth_' + b.optLatSouth).checked = true;
    $('optLongEast_' + b.optLongEast).checked = true;
    $('chkDST').checked = b.chkDST === 1;
  };`;
}

// (a) Cold loads: page open to the first reading shown.
async function ColdLoad(birth) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1366, height: 768});
  const loaded = [];
  page.on('requestfinished', (request) => loaded.push(new URL(request.url()).pathname.slice(kPrefix.length)));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // As soon as the page says it is ready, the birth goes into the controls
  // and the calculate button is clicked; the times are read off the page's
  // own clock, which starts at navigation start.
  await page.evaluateOnNewDocument(`${FillSource()}
    (() => {
      const birth = ${JSON.stringify(birth)};
      let ready = false;
      Object.defineProperty(window, 'rizuReady', {
        configurable: true,
        get: () => ready,
        set: (value) => {
          ready = value;
          if (!value || window.rizuBenchCold) return;
          window.rizuBenchCold = {ready: performance.now()};
          queueMicrotask(() => {
            window.rizuBenchFill(birth);
            document.getElementById('cmdCalculate').click();
            const cold = window.rizuBenchCold;
            cold.shown = performance.now();
            void document.body.offsetHeight;
            cold.laidOut = performance.now();
            requestAnimationFrame(() => setTimeout(() => { cold.painted = performance.now(); }, 0));
          });
        },
      });
    })();`);
  await page.goto(address);
  await page.waitForFunction(() => window.rizuBenchCold && window.rizuBenchCold.painted, {timeout: 30000});
  const cold = await page.evaluate(() => ({
    ...window.rizuBenchCold,
    visible: !document.getElementById('result').hidden && document.getElementById('RTB').textContent.length > 1000,
    domContentLoaded: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
  }));
  if (!cold.visible || errors.length) throw new Error(`the cold load showed no reading: ${errors.join('; ')}`);
  await context.close();
  return {...cold, loaded};
}

// (b) Readings after the first, on one page.
async function Readings() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1366, height: 768});
  await page.goto(address);
  await page.waitForFunction(() => window.rizuReady === true);
  await page.evaluate(FillSource());
  await page.evaluate(async () => {
    window.rizuBenchModule = await window.RizuReadingModule({locateFile: (file) => new URL(file, location.href).href});
  });
  const runs = await page.evaluate((births, count, warmUp) => {
    const $ = (id) => document.getElementById(id);
    const module = window.rizuBenchModule;
    const kBoxes = ['txtName', 'txtLatD', 'txtLatM', 'txtLonD', 'txtLonM', 'txtCity', 'txtState', 'txtCountry'];
    const kLists = ['cboDate', 'cboMonth', 'cboYear', 'cboHour', 'cboMinute', 'cboTimeZone'];
    const today = new Date();
    const runs = [];
    for (let i = 0; i < warmUp + count; ++i) {
      const b = births[i % births.length];
      // The module alone: the controls' values handed over as the page
      // hands them, and the reading calculated to its JSON text.
      const t0 = performance.now();
      module.ccall('rizu_reset', null, [], []);
      const set = (control, text, index) =>
        module.ccall('rizu_set', 'number', ['string', 'string', 'number'], [control, text, index]);
      for (const id of kBoxes) set(id, b[id], 0);
      for (const id of kLists) set(id, '', b[id]);
      set('optLatSouth', '', b.optLatSouth);
      set('optLongEast', '', b.optLongEast);
      set('chkDST', '', b.chkDST);
      module.ccall('rizu_set_today', null, ['number', 'number', 'number'],
                   [today.getFullYear(), today.getMonth() + 1, today.getDate()]);
      const text = module.ccall('rizu_reading', 'string', [], []);
      const t1 = performance.now();
      const result = JSON.parse(text);
      const t2 = performance.now();
      if (result.Validation) throw new Error('a birth of the bench was refused: ' + result.Validation.Message);
      // The whole reading shown: from the click on the button (the page
      // reads the controls, calculates and builds the reading) to the page
      // laid out with it.
      // The form goes back and gets the birth before the clock starts, laid
      // out as a visitor's choices would be by the time they click.
      $('cmdBack').click();
      window.rizuBenchFill(b);
      void document.body.offsetHeight;
      const t3 = performance.now();
      $('cmdCalculate').click();
      const t4 = performance.now();
      void document.body.offsetHeight;
      const t5 = performance.now();
      if ($('result').hidden || window.rizuLastReading.result.Reading.text !== result.Reading.text) {
        throw new Error('the page did not show the reading the module gave');
      }
      if (i >= warmUp) {
        runs.push({module: t1 - t0, parse: t2 - t1, click: t4 - t3, shown: t5 - t3, page: window.rizuLastReading.ms,
                   bytes: text.length});
      }
    }
    return runs;
  }, births, kReadings, kWarmUp);
  await context.close();
  return runs;
}

const kTarget = {first: 1000, reading: 5, bytes: 300 * 1024};
try {
  const colds = [];
  for (let i = 0; i < kColdLoads; ++i) colds.push(await ColdLoad(births[i % births.length]));
  const runs = await Readings();

  // (c) What the first cold load fetched, at its gzipped size.
  const loaded = [...new Set(colds[0].loaded)].filter((name) => files.has(name || 'index.html'));
  const Gzipped = (name) => {
    const file = files.get(name || 'index.html');
    return file.compressed ? file.compressed.length : file.bytes.length;
  };
  const pageBytes = loaded.reduce((sum, name) => sum + Gzipped(name), 0);
  const atlasNames = [...files.keys()].filter((name) => name.startsWith('rizu_web_atlas'));
  const atlasBytes = atlasNames.reduce((sum, name) => sum + Gzipped(name), 0);
  const atlasEarly = loaded.filter((name) => name.startsWith('rizu_web_atlas'));

  const version = await browser.version();
  const ms = (v) => v.toFixed(v < 10 ? 2 : 0).padStart(8);
  const kb = (v) => (v / 1024).toFixed(1).padStart(8);
  const Row = (what, values, target, unit = ms) =>
    console.log(`${what.padEnd(54)}${unit(Median(values))}${unit(Math.min(...values))}${unit(Math.max(...values))}` +
                `   ${target}`);
  console.log(`The web edition in ${version}, headless, ${os.cpus().length} cores; ` +
              `${kColdLoads} cold loads, ${kReadings} readings (${births.length} births in turn) after ${kWarmUp} unmeasured`);
  console.log(`${''.padEnd(54)}${'median'.padStart(8)}${'min'.padStart(8)}${'max'.padStart(8)}   target`);
  console.log('page open (navigation start), cold, to (ms):');
  Row('  the form ready', colds.map((c) => c.ready), '');
  Row('  the first reading built', colds.map((c) => c.shown), '');
  Row('  the first reading laid out', colds.map((c) => c.laidOut), '');
  Row('  the first reading painted (next frame)', colds.map((c) => c.painted), `<= ${kTarget.first}`);
  console.log('one reading after that (ms):');
  Row('  the module alone: inputs handed over, calculated', runs.map((r) => r.module), '');
  Row('  its JSON text parsed', runs.map((r) => r.parse), '');
  Row('  the whole reading shown: click to page built', runs.map((r) => r.click), '');
  Row('  the whole reading shown: click to page laid out', runs.map((r) => r.shown), `<= ${kTarget.reading}`);
  Row('  the page\'s own figure (submit to reading built)', runs.map((r) => r.page), '');
  console.log(`  (the module's answer: ${Math.round(Median(runs.map((r) => r.bytes)) / 1024)} KB of JSON text)`);
  console.log('what the page loads, gzipped (KB):');
  for (const name of loaded) console.log(`  ${(name || 'index.html').padEnd(52)}${kb(Gzipped(name))}`);
  console.log(`  ${'total, before any place search'.padEnd(52)}${kb(pageBytes)}   <= ${kTarget.bytes / 1024}`);
  console.log(`  ${'the atlas, on the first place search'.padEnd(52)}${kb(atlasBytes)}   ` +
              (atlasEarly.length ? `LOADED EARLY: ${atlasEarly.join(', ')}` : '(not loaded before)'));
} finally {
  await closeBrowser();
  server.close();
}
