// The table of births the web tests share: a fixed spread over 1900-2050,
// both hemispheres, every zone row, with and without daylight saving, then
// the inputs a validation rule refuses and the degree texts a calculation
// step fails on. Each birth is the entry window's state: list positions and
// box texts.

// A small seeded generator, so that the table is the same on every run.
function Generator(seed) {
  let s = seed >>> 0;
  return (n) => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) % n);
  };
}

const kNames = ['Ann Lee', 'Ben Roe', 'Chidi Okafor', 'Dolores Ruiz', 'Eve', 'Farid Haddad'];
const kPlaces = [['Chicago', 'Illinois', 'USA'], ['Sydney', 'New South Wales', 'Australia'],
                 ['Lima', 'Lima', 'Peru'], ['Mumbai', 'Maharashtra', 'India'], ['Oslo', 'Oslo', 'Norway']];

function DaysIn(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

export function Births(count) {
  const pick = Generator(20240613);
  const births = [];
  for (let i = 0; i < count; ++i) {
    const year = 1900 + pick(151);
    const month = 1 + pick(12);
    const place = kPlaces[pick(kPlaces.length)];
    births.push({
      txtName: kNames[pick(kNames.length)],
      cboDate: pick(DaysIn(year, month)), cboMonth: month - 1, cboYear: year - 1900,
      cboHour: pick(24), cboMinute: pick(60), cboTimeZone: pick(71),
      txtLatD: String(pick(90)), txtLatM: String(pick(60)), optLatSouth: pick(2),
      txtLonD: String(pick(180)), txtLonM: String(pick(60)), optLongEast: pick(2),
      chkDST: pick(2), txtCity: place[0], txtState: place[1], txtCountry: place[2],
    });
  }
  // The first day and the last of the tables, at the ends of the clock.
  const base = births[0];
  births.push({...base, cboDate: 0, cboMonth: 0, cboYear: 0, cboHour: 0, cboMinute: 0});
  births.push({...base, cboDate: 30, cboMonth: 11, cboYear: 150, cboHour: 23, cboMinute: 59});
  // Each box a rule asks for, left empty; 29 February of a common year
  // (rule 11) and 31 April (rule 12); 29 February of a leap year passes.
  for (const box of ['txtName', 'txtLatD', 'txtLatM', 'txtLonD', 'txtLonM', 'txtCity', 'txtState', 'txtCountry']) {
    births.push({...base, [box]: ''});
  }
  births.push({...base, cboDate: 28, cboMonth: 1, cboYear: 101});
  births.push({...base, cboDate: 30, cboMonth: 3});
  births.push({...base, cboDate: 28, cboMonth: 1, cboYear: 100});
  // Degree texts no step can read (text pasted into a box), one box at a
  // time and all four at once, and numbers out of the usual range.
  for (const [box, text] of [['txtLatD', '4x'], ['txtLatM', 'x'], ['txtLonD', '1.5'], ['txtLonM', '--'],
                             ['txtLatD', '999'], ['txtLonM', '-7'], ['txtLatD', ' 7']]) {
    births.push({...base, [box]: text});
  }
  births.push({...base, txtLatD: 'a', txtLatM: 'b', txtLonD: 'c', txtLonM: 'd'});
  return births;
}

// The command-line options that set the same controls.
export function CliOptions(b) {
  const options = ['--name', b.txtName, '--day', String(b.cboDate + 1), '--month', String(b.cboMonth + 1),
                   '--year', String(1900 + b.cboYear), '--hour', String(b.cboHour), '--minute', String(b.cboMinute),
                   '--zone', String(b.cboTimeZone), '--lat-deg', b.txtLatD, '--lat-min', b.txtLatM,
                   b.optLatSouth === 0 ? '--south' : '--north', '--lon-deg', b.txtLonD, '--lon-min', b.txtLonM,
                   b.optLongEast === 0 ? '--east' : '--west', '--city', b.txtCity, '--state', b.txtState,
                   '--country', b.txtCountry];
  if (b.chkDST) options.push('--dst');
  return options;
}
