// The reading module against the native program: every birth of the table
// through the WebAssembly module in node and through rizuzidi-cli. Texts,
// whole numbers, flags, the validation messages and the HTML reading with
// its calendar picture must be identical; other numbers may differ by at
// most 1e-9 (the maths library of the browser and node rounds the last bit
// of a few sines and arctangents otherwise than the C library).
//
//   node --no-experimental-fetch compare_native.mjs MODULE.js RIZUZIDI-CLI

import {spawnSync} from 'node:child_process';
import {createRequire} from 'node:module';
import {Births, CliOptions} from './births.mjs';

const [modulePath, cli] = process.argv.slice(2);
if (!modulePath || !cli) {
  console.error('usage: compare_native.mjs MODULE.js RIZUZIDI-CLI');
  process.exit(64);
}
const kToday = [2026, 1, 1];
const kTodayOption = ['--today', '2026-01-01'];
const kTolerance = 1e-9;
// What the module gives beside the tool's JSON report.
const kPageOnly = ['Validation', 'Html', 'CalendarSvg', 'CalendarTitle', 'CalendarDescription', 'Owner'];

const module = await createRequire(import.meta.url)(modulePath)();
const call = (name, ...args) => module.ccall(name, 'string', args.map((a) => typeof a), args);

// Each reading of the tool is a new start of the program, so each reading
// of the module starts a new session.
function WasmReading(birth) {
  module.ccall('rizu_new_session', null, [], []);
  module.ccall('rizu_reset', null, [], []);
  for (const [control, value] of Object.entries(birth)) {
    const text = typeof value === 'string';
    if (!module.ccall('rizu_set', 'number', ['string', 'string', 'number'], [control, text ? value : '', text ? 0 : value])) {
      throw new Error(`rizu_set refused ${control} = ${value}`);
    }
  }
  module.ccall('rizu_set_today', null, ['number', 'number', 'number'], kToday);
  return JSON.parse(call('rizu_reading'));
}

function Native(birth, format) {
  const run = spawnSync(cli, ['reading', ...CliOptions(birth), ...kTodayOption, '--format', format],
                        {encoding: 'utf8', maxBuffer: 1 << 26});
  if (run.error) throw run.error;
  return run;
}

const faults = [];
let doubles = 0;
let inexact = 0;
let largest = 0;

// Walks both values together; every difference beyond the tolerance is a fault.
function Compare(path, wasm, native) {
  if (typeof wasm === 'number' && typeof native === 'number') {
    if (Number.isInteger(wasm) && Number.isInteger(native)) {
      if (wasm !== native) faults.push(`${path}: ${wasm} against ${native}`);
      return;
    }
    ++doubles;
    const difference = Math.abs(wasm - native);
    if (difference !== 0) ++inexact;
    largest = Math.max(largest, difference);
    if (!(difference <= kTolerance)) faults.push(`${path}: ${wasm} against ${native}`);
    return;
  }
  if (Array.isArray(wasm) && Array.isArray(native)) {
    if (wasm.length !== native.length) faults.push(`${path}: ${wasm.length} items against ${native.length}`);
    for (let i = 0; i < Math.min(wasm.length, native.length); ++i) Compare(`${path}[${i}]`, wasm[i], native[i]);
    return;
  }
  if (wasm && native && typeof wasm === 'object' && typeof native === 'object') {
    const keys = Object.keys(wasm).join();
    if (keys !== Object.keys(native).join()) faults.push(`${path}: keys ${keys} against ${Object.keys(native).join()}`);
    for (const key of Object.keys(native)) Compare(`${path}.${key}`, wasm[key], native[key]);
    return;
  }
  if (wasm !== native) faults.push(`${path}: ${JSON.stringify(wasm)} against ${JSON.stringify(native)}`);
}

const births = Births(1000);
let readings = 0;
let refused = 0;
let withFailures = 0;
const failedSteps = new Set();
for (const [row, birth] of births.entries()) {
  const at = `birth ${row}`;
  const wasm = WasmReading(birth);
  const json = Native(birth, 'json');
  if (json.status === 2) {
    ++refused;
    // The tool's line names the options before the rule's message:
    // "rizuzidi-cli: --lat-deg, --lat or --place: Please Enter Degree of
    // Latitude"; the module gives the message alone.
    const line = json.stderr.trim();
    const named = /^rizuzidi-cli: (--[^:]*): (.*)$/.exec(line);
    const message = named ? named[2] : line;
    if (!wasm.Validation) {
      faults.push(`${at}: the tool refuses it (${line}), the module does not`);
    } else if (!named || wasm.Validation.Message !== message) {
      faults.push(`${at}: message ${JSON.stringify(wasm.Validation.Message)} against ${JSON.stringify(line)}`);
    } else if ('Reading' in wasm) {
      faults.push(`${at}: a refused birth has a reading`);
    }
    continue;
  }
  if (json.status !== 0 && json.status !== 65) {
    faults.push(`${at}: the tool failed with status ${json.status}: ${json.stderr}`);
    continue;
  }
  if (wasm.Validation) {
    faults.push(`${at}: the module refuses it (${wasm.Validation.Message}), the tool does not`);
    continue;
  }
  ++readings;
  if (wasm.StageFailures.length) ++withFailures;
  for (const step of wasm.StageFailures) failedSteps.add(step);
  if ((json.status === 65) !== (wasm.StageFailures.length > 0)) faults.push(`${at}: status ${json.status} against ${wasm.StageFailures}`);
  const report = Object.fromEntries(Object.entries(wasm).filter(([key]) => !kPageOnly.includes(key)));
  Compare(at, report, JSON.parse(json.stdout));

  const html = Native(birth, 'html');
  if (html.stdout !== wasm.Html) faults.push(`${at}: the HTML reading differs from the tool's`);
  if (wasm.Calendar && !(wasm.CalendarSvg.startsWith('<svg') && html.stdout.includes(wasm.CalendarSvg))) {
    faults.push(`${at}: the calendar picture is not the one the tool's HTML reading ends with`);
  }
  if (faults.length > 20) break;
}

console.log(`${births.length} births: ${readings} readings (${withFailures} with failed steps: ` +
            `${[...failedSteps].join(', ')}), ${refused} refused by a validation rule`);
console.log(`${doubles} fractional numbers compared: ${inexact} not bit-identical, largest difference ${largest}`);
if (faults.length) {
  console.log(`FAILED, ${faults.length} differences:\n  ${faults.slice(0, 20).join('\n  ')}`);
  process.exit(1);
}
console.log('every text, whole number, flag, message, HTML reading and calendar picture identical');
