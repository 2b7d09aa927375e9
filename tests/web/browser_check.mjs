// The page in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core, against the built site served on 127.0.0.1 under a
// sub-path. Fills a birth by keyboard alone and holds the reading and the
// calendar to the native program's; checks a key filter, a validation
// message, the place search, print to PDF, axe-core's rules of level A and
// AA, and a reload with the server gone. Writes pictures of the page at
// 360x740 and 1366x768, light and dark, into PICTURES.
//
//   node browser_check.mjs SITE RIZUZIDI-CLI PICTURES

import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {createRequire} from 'node:module';
import {LaunchChromium} from './chromium.mjs';

const [site, cli, pictures] = process.argv.slice(2);
if (!site || !cli || !pictures) {
  console.error('usage: browser_check.mjs SITE RIZUZIDI-CLI PICTURES');
  process.exit(64);
}
const require = createRequire(import.meta.url);
const kAxe = require.resolve('axe-core/axe.min.js');
const kPrefix = '/any/path/';
const failures = [];
const Check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

// A static server for the site under kPrefix, as any web host would serve it.
const kTypes = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
                '.gz': 'application/gzip'};
const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://127.0.0.1');
  let file = url.pathname.startsWith(kPrefix) ? url.pathname.slice(kPrefix.length) : null;
  if (file === '') file = 'index.html';
  const full = file && path.resolve(site, path.normalize(file));
  if (!full || !full.startsWith(path.resolve(site)) || !fs.existsSync(full) || fs.statSync(full).isDirectory()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': kTypes[path.extname(full)] || 'application/octet-stream'});
  fs.createReadStream(full).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}${kPrefix}`;

const {browser, profile, close: closeBrowser} = await LaunchChromium('rizu-chromium-');

function Native(args) {
  const run = spawnSync(cli, args, {encoding: 'utf8', maxBuffer: 1 << 26});
  if (run.error) throw run.error;
  return run;
}

async function Axe(page, what) {
  await page.addScriptTag({path: kAxe});
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']},
  }));
  const found = result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join('; ')})`);
  Check(found.length === 0, `axe-core, levels A and AA, ${what}: ${found.length ? found.join(', ') : 'no violations'}`);
}

try {
  const page = await browser.newPage();
  await page.setViewport({width: 1366, height: 768});
  page.on('pageerror', (error) => Check(false, `no error on the page: ${error.message}`));
  const opened = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.rizuReady === true);
  console.log(`page opened to form ready: ${Date.now() - opened} ms`);

  Check(await page.evaluate(() => document.activeElement.id) === 'txtName', 'the page opens on the name box');
  await Axe(page, 'the entry form');

  // A refused character and a failed rule, each shown inline and announced.
  await page.keyboard.type('7');
  Check(await page.$eval('#message', (m) => m.textContent) === 'Please enter only letters' &&
        await page.$eval('#txtName', (b) => b.value) === '', 'a digit typed in the name box is refused with its message');
  await page.keyboard.press('Enter');
  // The message box is emptied first and given the new message a frame later.
  await page.waitForFunction(() => !['', 'Please enter only letters'].includes(document.getElementById('message').textContent));
  Check(await page.$eval('#message', (m) => m.getAttribute('role') + ': ' + m.textContent) === 'alert: Please Enter Your Name' &&
        await page.evaluate(() => document.activeElement.id) === 'txtName',
        'Enter with no name: "Please Enter Your Name" in an alert, the focus on the name box');

  // A birth by keyboard alone, Tab from box to box in the form's order.
  const order = [];
  const Tab = async () => {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  };
  await page.keyboard.type('Ann Lee');
  await Tab(); await page.keyboard.type('23');
  await Tab(); await page.keyboard.type('Oct');
  await Tab(); await page.keyboard.type('1967');
  await Tab(); await page.keyboard.type('14');
  await Tab(); await page.keyboard.type('30');
  await Tab(); for (let i = 0; i < 7; ++i) await page.keyboard.press('ArrowDown');
  await Tab(); await page.keyboard.type('41');
  await Tab(); await page.keyboard.type('51');
  await Tab();  // North, chosen from the start
  await Tab(); await page.keyboard.type('87');
  await Tab(); await page.keyboard.type('39');
  await Tab(); await page.keyboard.press('ArrowRight');  // West
  await Tab();  // Daylight Saving Time, unticked
  await Tab(); await page.keyboard.type('Chicago');
  await Tab(); await page.keyboard.type('Illinois');
  await Tab(); await page.keyboard.type('USA');
  Check(order.join() === 'cboDate,cboMonth,cboYear,cboHour,cboMinute,cboTimeZone,txtLatD,txtLatM,optLatSouth_1,' +
        'txtLonD,txtLonM,optLongEast_0,chkDST,txtCity,txtState,txtCountry', `Tab follows the form: ${order.join(' ')}`);
  const zoneSlot = await page.$eval('#cboTimeZone', (s) => s.selectedIndex);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#result:not([hidden])');

  const today = new Date();
  const todayText = `${today.getFullYear()}-${String(today.getMonth() + 1).padStart(2, '0')}-${String(today.getDate()).padStart(2, '0')}`;
  const options = ['reading', '--name', 'Ann Lee', '--date', '1967-10-23', '--time', '14:30', '--zone', String(zoneSlot),
                   '--lat-deg', '41', '--lat-min', '51', '--north', '--lon-deg', '87', '--lon-min', '39', '--west',
                   '--city', 'Chicago', '--state', 'Illinois', '--country', 'USA', '--today', todayText];
  const native = JSON.parse(Native([...options, '--format', 'json']).stdout);
  const nativeHtml = Native([...options, '--format', 'html']).stdout;
  const nativeSvg = Native(['calendar', '--date', '1967-10-23', '--format', 'svg']).stdout;
  const shown = await page.evaluate(() => ({
    text: document.getElementById('RTB').textContent,
    owner: document.getElementById('ownerName').textContent + ' | ' + document.getElementById('ownerDetails').textContent,
    title: document.getElementById('calendarTitle').textContent,
    description: document.getElementById('calendarDescription').textContent,
    pictures: document.querySelectorAll('#calendarPicture svg').length,
    svg: window.rizuLastReading.result.CalendarSvg,
    html: window.rizuLastReading.result.Html,
    ms: window.rizuLastReading.ms,
    focus: document.activeElement.id,
  }));
  Check(shown.text === native.Reading.text, 'the reading shown is the native reading, character for character');
  Check(shown.html === nativeHtml, 'the HTML reading is the native one, byte for byte');
  Check(shown.svg + '\n' === nativeSvg || shown.svg === nativeSvg, 'the calendar picture is the native one, byte for byte');
  Check(shown.pictures === 1 && shown.title.length > 0 && nativeSvg.includes(shown.title) &&
        shown.description.length > 0, `the calendar is shown with its title "${shown.title}" and description`);
  Check(shown.owner === 'Ann Lee | Born 23 October 1967, 14:30, Chicago, Illinois, USA', `the header: ${shown.owner}`);
  Check(shown.focus === 'result', 'the reading takes the focus');
  console.log(`a reading, calculated and shown: ${shown.ms.toFixed(2)} ms`);
  await Axe(page, 'the reading');

  // Print: the name in the header of every page, page numbers, the
  // calendar on a page of its own.
  const pdf = path.join(profile, 'reading.pdf');
  await page.pdf({path: pdf, format: 'A4', preferCSSPageSize: true});
  if (process.env.RIZU_KEEP_PDF) fs.copyFileSync(pdf, process.env.RIZU_KEEP_PDF);
  const pages = Native(['--version']) && spawnSync('pdftotext', ['-layout', pdf, '-'], {encoding: 'utf8'}).stdout.split('\f')
    .filter((p) => p.trim());
  Check(pages.length >= 2 && pages.every((p, i) => p.includes('Ann Lee') && p.includes(`Page ${i + 1} of ${pages.length}`)),
        `printed to PDF: ${pages.length} pages, each with the name and "Page N of ${pages.length}"`);
  const last = pages[pages.length - 1] || '';
  Check(last.includes(shown.title) && !pages.slice(0, -1).some((p) => p.includes(shown.title)) &&
        !last.includes('Features In Present Life'), 'the calendar is printed on its own last page');
  await page.keyboard.press('Escape');
  Check(await page.evaluate(() => !document.getElementById('entry').hidden && document.activeElement.id === 'cmdCalculate'),
        'Escape goes back to the form with the focus on the button');

  // The place search on the compiled-in atlas, by keyboard.
  await page.focus('#Command1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('tblMatches').options.length > 0, {timeout: 20000});
  const dialog = await page.evaluate(() => ({
    first: document.getElementById('tblMatches').options[0].textContent,
    zone: document.getElementById('lblZone').textContent,
    focus: document.activeElement.id,
  }));
  Check(dialog.first.startsWith('Chicago, Illinois, United States') && dialog.focus === 'tblMatches',
        `the place search finds "${dialog.first}" first and takes the focus to the places found`);
  Check(dialog.zone.includes('On 23 October 1967 at 14:30 the clocks of America/Chicago showed UTC-5:00, daylight saving time (CDT).'),
        `the zone for the birth moment: ${dialog.zone.replace('\n', ' / ')}`);
  await Axe(page, 'the place search');
  await page.keyboard.press('Enter');
  const applied = await page.evaluate(() => ({
    values: ['txtLatD', 'txtLatM', 'txtLonD', 'txtLonM'].map((id) => document.getElementById(id).value).join(' '),
    zone: document.getElementById('cboTimeZone').value,
    dst: document.getElementById('chkDST').checked,
    open: document.getElementById('placeDialog').open,
  }));
  const places = Native(['places', 'Chicago Illinois USA', '--date', '1967-10-23', '--time', '14:30']).stdout.split('\n')[0].split('\t');
  const nativeValues = `${places[3]} ${places[4]} ${places[6]} ${places[7]}`;
  Check(!applied.open && applied.values === nativeValues && applied.dst === (places[13] === '1'),
        `Enter applies the place: ${applied.values}, ${applied.zone}, daylight saving ${applied.dst} (native: ${nativeValues})`);

  // Pictures, light and dark, small and large.
  fs.mkdirSync(pictures, {recursive: true});
  for (const [width, height] of [[360, 740], [1366, 768]]) {
    for (const scheme of ['light', 'dark']) {
      await page.setViewport({width, height});
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      await page.screenshot({path: path.join(pictures, `web_entry_${width}x${height}_${scheme}.png`)});
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      Check(wide <= width, `${width}x${height}, ${scheme}: nothing wider than the screen (${wide} px)`);
      if (scheme === 'dark') await Axe(page, `the form at ${width}x${height} in dark mode`);
    }
  }
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
  await page.setViewport({width: 1366, height: 768});
  await page.click('#cmdCalculate');
  await page.waitForSelector('#result:not([hidden])');
  for (const [width, height] of [[360, 740], [1366, 768]]) {
    await page.setViewport({width, height});
    await page.screenshot({path: path.join(pictures, `web_reading_${width}x${height}.png`)});
  }

  // Offline: the server gone, the page reloads from the service worker and
  // gives a reading.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => window.rizuReady === true && navigator.serviceWorker.controller !== null);
  await new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await page.reload();
  await page.waitForFunction(() => window.rizuReady === true, {timeout: 10000});
  await page.type('#txtName', 'Ann Lee');
  for (const [id, text] of [['txtLatD', '41'], ['txtLatM', '51'], ['txtLonD', '87'], ['txtLonM', '39'],
                            ['txtCity', 'Chicago'], ['txtState', 'Illinois'], ['txtCountry', 'USA']]) {
    await page.type('#' + id, text);
  }
  await page.click('#cmdCalculate');
  await page.waitForSelector('#result:not([hidden])', {timeout: 5000});
  Check(await page.$eval('#RTB', (r) => r.textContent.length > 1000), 'with the server gone the page reloads and gives a reading');
} catch (error) {
  Check(false, `the check ran to its end: ${error.stack}`);
} finally {
  await closeBrowser();
  server.close();
}
if (failures.length) {
  console.log(`${failures.length} checks failed`);
  process.exit(1);
}
console.log('every check passed');
