// The page: the entry window's form, the reading and its calendar, the
// place search. Every list, rule and message comes from the modules; the
// page only shows them.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const base = new URL('.', document.currentScript.src);
  const kLists = ['cboDate', 'cboMonth', 'cboYear', 'cboHour', 'cboMinute', 'cboTimeZone'];
  const kBoxes = ['txtName', 'txtLatD', 'txtLatM', 'txtLonD', 'txtLonM', 'txtCity', 'txtState', 'txtCountry'];
  const kStartTitle = document.title;
  let reading = null;  // the reading module
  let form = null;     // its lists, start state and filters
  let atlas = null;    // the atlas module, once the place search asked for it
  let shownSvg = '';   // the calendar picture on the page

  const call = (module, name, ...args) =>
    module.ccall(name, 'string', args.map((a) => (typeof a === 'number' ? 'number' : 'string')), args);

  function ShowMessage(text, icon) {
    const box = $('message');
    box.className = 'message ' + (icon === 'Information' ? 'information' : 'critical');
    // Emptied first, so that the same message is announced again.
    box.textContent = '';
    requestAnimationFrame(() => { box.textContent = text; });
  }

  function ClearMessage() { $('message').textContent = ''; }

  function ShowFailure(failure) {
    ShowMessage(failure.Message, failure.Icon);
    if (failure.Focus) $(failure.Focus).focus();
    if (failure.ChooseSouth) $('optLatSouth_0').checked = true;
    if (failure.ChooseEast) $('optLongEast_0').checked = true;
  }

  function Chosen(name) {
    const chosen = document.querySelector(`input[name="${name}"]:checked`);
    return chosen ? Number(chosen.value) : -1;
  }

  // Hands the module what the controls hold, and today's date.
  function SendInputs() {
    reading.ccall('rizu_reset', null, [], []);
    const set = (control, text, index) =>
      reading.ccall('rizu_set', 'number', ['string', 'string', 'number'], [control, text, index]);
    for (const id of kBoxes) set(id, $(id).value, 0);
    for (const id of kLists) set(id, '', $(id).selectedIndex);
    set('optLatSouth', '', Chosen('optLatSouth'));
    set('optLongEast', '', Chosen('optLongEast'));
    set('chkDST', '', $('chkDST').checked ? 1 : 0);
    const now = new Date();
    reading.ccall('rizu_set_today', null, ['number', 'number', 'number'],
                  [now.getFullYear(), now.getMonth() + 1, now.getDate()]);
  }

  function ShowReading(result) {
    const owner = result.Owner;
    $('ownerName').textContent = owner.Name || owner.Title;
    const details = [];
    if (owner.Birth) details.push('Born ' + owner.Birth);
    if (owner.Place) details.push(owner.Place);
    $('ownerDetails').textContent = details.join(', ');
    // The printed header of every page: the name, then when and where.
    const cssText = (text) => '"' + text.replace(/[\\"]/g, '\\$&').replace(/[\n\r\f]/g, ' ') + '"';
    $('printHeader').textContent =
      `@page { @top-left { content: ${cssText(owner.Name)}; } @top-right { content: ${cssText(details.join(', '))}; } }`;
    const box = $('RTB');
    box.textContent = '';
    for (const run of result.Reading.runs) {
      const span = document.createElement('span');
      span.textContent = run.text;
      if (run.bold) span.classList.add('bold');
      if (run.underline) span.classList.add('underline');
      if (run.color !== '#000000') span.style.color = run.color;
      box.append(span);
    }
    const calendar = $('calendar');
    calendar.hidden = !result.CalendarSvg;
    $('calendarTitle').textContent = result.CalendarTitle;
    $('calendarDescription').textContent = result.CalendarDescription;
    // The picture is the core's own SVG, its texts escaped by the core,
    // parsed in one go; the same birth date again keeps the one shown.
    const picture = $('calendarPicture');
    if (result.CalendarSvg !== shownSvg) {
      picture.innerHTML = result.CalendarSvg;
      shownSvg = result.CalendarSvg;
      const svg = picture.firstElementChild;
      if (svg) svg.setAttribute('aria-hidden', 'true');  // its title and description are the caption
    }
    document.title = owner.Title;
    $('entry').hidden = true;
    $('result').hidden = false;
    $('result').focus();
    window.scrollTo(0, 0);
  }

  function Calculate(event) {
    event.preventDefault();
    if (!reading) return;
    const started = performance.now();
    SendInputs();
    const result = JSON.parse(call(reading, 'rizu_reading'));
    if (result.Validation) {
      ShowFailure(result.Validation);
      return;
    }
    ClearMessage();
    ShowReading(result);
    window.rizuLastReading = {ms: performance.now() - started, result};
    performance.mark('rizu-reading-shown');
  }

  function Back() {
    $('result').hidden = true;
    $('entry').hidden = false;
    document.title = kStartTitle;
    $('cmdCalculate').focus();
  }

  // The text filters: a typed character the box's filter refuses is dropped
  // with the filter's message. Pasted text is not typed, as in the desktop
  // program.
  function FilterTyping(event) {
    if (!reading || (event.inputType !== 'insertText' && event.inputType !== 'insertCompositionText')) return;
    const box = event.target;
    const name = box.dataset.filter;
    for (const character of event.data || '') {
      const code = character.codePointAt(0);
      if (reading.ccall('rizu_character_passes', 'number', ['number', 'number'], [name === 'Digits' ? 1 : 0, code])) continue;
      event.preventDefault();
      ShowMessage(form.Filters[name].Message, 'Critical');
      if (form.Filters[name].Refocus) box.focus();
      return;
    }
  }

  // The place search, on the compiled-in atlas (loaded on first use; its
  // module is stored gzip-compressed, whatever the server does).
  function LoadScript(url) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + url));
      document.head.append(script);
    });
  }

  function LoadAtlas() {
    if (!atlas) {
      atlas = (async () => {
        await LoadScript(new URL('rizu_web_atlas.js', base).href);
        const response = await fetch(new URL('rizu_web_atlas.wasm.gz', base));
        if (!response.ok) throw new Error('the atlas could not be loaded');
        const unpacked = response.body.pipeThrough(new DecompressionStream('gzip'));
        const wasmBinary = new Uint8Array(await new Response(unpacked).arrayBuffer());
        return window.RizuAtlasModule({wasmBinary});
      })();
      atlas.catch(() => { atlas = null; });
    }
    return atlas;
  }

  let placeBirth = null;
  let places = [];

  const TwoDigits = (n) => String(n).padStart(2, '0');
  const Angle = (a, positive, negative) => `${a.Degrees}\u00B0 ${TwoDigits(a.Minutes)}' ${a.Positive ? positive : negative}`;
  function UtcOffset(minutes) {
    const size = Math.abs(minutes);
    return `UTC${minutes < 0 ? '-' : '+'}${Math.floor(size / 60)}:${TwoDigits(size % 60)}`;
  }
  function BirthMoment(b) {
    return `${b[2]} ${form.Lists.cboMonth.Items[b[1] - 1]} ${b[0]} at ${TwoDigits(b[3])}:${TwoDigits(b[4])}`;
  }

  async function FindPlaces() {
    $('lblStatus').textContent = 'Searching…';
    let module;
    try {
      module = await LoadAtlas();
    } catch (error) {
      $('lblStatus').textContent = 'The offline atlas could not be loaded. Type the latitude and longitude in yourself.';
      return;
    }
    places = JSON.parse(call(module, 'rizu_atlas_find', $('txtQuery').value));
    const list = $('tblMatches');
    list.textContent = '';
    for (const p of places) {
      const option = document.createElement('option');
      option.textContent = [p.Name, p.State, p.Country, Angle(p.Latitude, 'N', 'S'), Angle(p.Longitude, 'E', 'W'),
                            p.TimeZone].filter((t) => t).join(', ');
      list.append(option);
    }
    if (!places.length) {
      $('lblStatus').textContent = 'No place in the atlas matches this phrase. Shorten it to the city\'s name, or search the web.';
      $('txtQuery').focus();
    } else {
      $('lblStatus').textContent = places.length === 1 ? '1 place found. Press Apply to use it.'
                                                       : `${places.length} places found, best first. Choose one and press Apply.`;
      list.selectedIndex = 0;
      list.focus();
    }
    ShowSelection();
  }

  async function ValuesOf(row) {
    if (row < 0 || row >= places.length) return null;
    const b = placeBirth || [0, 0, 0, 0, 0];
    return JSON.parse(call(await LoadAtlas(), 'rizu_atlas_values', row, ...b));
  }

  async function ShowSelection() {
    const row = $('tblMatches').selectedIndex;
    const v = await ValuesOf(row);
    $('cmdApply').disabled = !v;
    let text = '';
    if (v && v.Zone === 'NoBirth') {
      text = 'The birth date and time are not complete or not a real date, so no time zone is suggested: choose it yourself.';
    } else if (v && v.Zone === 'UnknownZone') {
      text = `The time-zone database of this computer does not know ${places[row].TimeZone}: choose the zone yourself.`;
    } else if (v) {
      const c = v.Clock;
      text = `On ${BirthMoment(placeBirth)} the clocks of ${places[row].TimeZone} showed ${UtcOffset(c.UtcOffsetMinutes)}, ` +
             `${c.DaylightSaving ? 'daylight saving time' : 'standard time'} (${c.Abbreviation}).`;
      if (c.Kind === 'Skipped') text += ' That clock time was skipped when the clocks went forward; the time before the change is used.';
      if (c.Kind === 'Repeated') text += ' That clock time came twice when the clocks went back; the first is used.';
      text += v.ZoneSlot >= 0 ? `\nSuggested time zone: ${v.ZoneRow}, Daylight Saving Time ${v.DaylightSaving ? 'ticked' : 'unticked'}.`
                              : '\nNo zone in the list has this offset: choose the zone yourself.';
    }
    $('lblZone').textContent = text;
  }

  async function ApplyPlace() {
    const v = await ValuesOf($('tblMatches').selectedIndex);
    if (!v) return;
    $('txtLatD').value = v.LatDegrees;
    $('txtLatM').value = v.LatMinutes;
    $('txtLonD').value = v.LonDegrees;
    $('txtLonM').value = v.LonMinutes;
    $(v.North ? 'optLatSouth_1' : 'optLatSouth_0').checked = true;
    $(v.East ? 'optLongEast_0' : 'optLongEast_1').checked = true;
    if (v.ZoneSlot >= 0 && v.ZoneSlot < $('cboTimeZone').length) {
      $('cboTimeZone').selectedIndex = v.ZoneSlot;
      $('chkDST').checked = v.DaylightSaving;
    }
    $('placeDialog').close();
  }

  function OpenPlaceSearch() {
    if (!reading) return;
    SendInputs();
    const request = JSON.parse(call(reading, 'rizu_place_request'));
    if (request.Missing) {
      ShowFailure(request.Missing);
      return;
    }
    ClearMessage();
    placeBirth = request.Birth;
    $('txtQuery').value = request.Phrase;
    $('tblMatches').textContent = '';
    $('lblZone').textContent = '';
    $('placeDialog').showModal();
    $('txtQuery').focus();
    FindPlaces();
  }

  function Wire() {
    // The button calculates, and Enter in a box presses it (the form's
    // implicit submission clicks its default button). The click is
    // cancelled, so the browser never prepares a submission of the form,
    // which costs about as much as the calculation.
    $('cmdCalculate').addEventListener('click', Calculate);
    $('entry').addEventListener('submit', (e) => e.preventDefault());
    for (const box of document.querySelectorAll('[data-filter]')) box.addEventListener('beforeinput', FilterTyping);
    $('cmdBack').addEventListener('click', Back);
    $('cmdPrint').addEventListener('click', () => window.print());
    $('result').addEventListener('keydown', (e) => { if (e.key === 'Escape') Back(); });
    $('Command1').addEventListener('click', OpenPlaceSearch);
    $('cmdFind').addEventListener('click', FindPlaces);
    $('cmdApply').addEventListener('click', ApplyPlace);
    $('cmdClose').addEventListener('click', () => $('placeDialog').close());
    $('placeDialog').addEventListener('close', () => $('Command1').focus());
    $('tblMatches').addEventListener('change', ShowSelection);
    $('tblMatches').addEventListener('dblclick', ApplyPlace);
    // Enter in the phrase searches; in the places found it applies the one chosen.
    $('txtQuery').addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); FindPlaces(); }
      if (e.key === 'ArrowDown' && places.length) { e.preventDefault(); $('tblMatches').focus(); }
    });
    $('tblMatches').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); ApplyPlace(); } });
  }

  async function Start() {
    Wire();
    reading = await window.RizuReadingModule({locateFile: (file) => new URL(file, base).href});
    form = JSON.parse(call(reading, 'rizu_form'));
    for (const id of kLists) {
      const list = $(id);
      for (const item of form.Lists[id].Items) list.add(new Option(item));
      list.selectedIndex = form.Lists[id].Start;
    }
    $(`optLatSouth_${form.LatitudeStart}`).checked = true;
    $(`optLongEast_${form.LongitudeStart}`).checked = true;
    $('chkDST').checked = form.DaylightSavingStart !== 0;
    $('entry').setAttribute('aria-busy', 'false');
    $('loading').hidden = true;
    performance.mark('rizu-ready');
    window.rizuReady = true;
  }

  Start().catch((error) => {
    $('loading').textContent = 'The reading could not be loaded: ' + error.message;
  });
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
