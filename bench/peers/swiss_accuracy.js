// Accuracy of tolmera against Swiss Ephemeris (npm swisseph, its bundled
// ephemeris files). Usage:
//   node swiss_accuracy.js PEERS_TOLMERA [CASES] [SEED]
// Draws CASES (500) seeded random instants from 1900 to 2100 and places from
// 70 S to 70 N, has tolmera compute them (peers_tolmera places), computes the
// same quantities with Swiss Ephemeris and prints the largest and the RMS
// difference per quantity.
//
// What is compared:
// - Greenwich hour angle and declination, apparent and geocentric, of the Sun,
//   the Moon, Venus, Mars, Jupiter, Saturn and the navigational stars, at the
//   same Universal Time (Swiss Ephemeris with its own Delta T; the Moon also
//   at tolmera's Delta T, which shows the theory apart from the prediction of
//   Delta T). Swiss: swe_calc_ut / swe_fixstar2_ut, true equator and equinox
//   of date, and swe_sidtime (apparent sidereal time).
// - Rise, transit and set of the summary: the instants at which the centre's
//   geocentric altitude, from Swiss Ephemeris places, reaches tolmera's
//   standard altitude (Sun -0.8333 deg, planets -0.5667 deg, Moon
//   0.7275 parallax - 0.5667 deg with the Swiss parallax at the instant), with
//   no refraction; the transit where the hour angle is zero. Each tolmera
//   time is compared with the nearest such instant of the same kind.
// - Principal phases: the instants (TT) at which the Moon's apparent
//   geocentric longitude leads the Sun's by 0, 90, 180 or 270 degrees; and the
//   instant the summary shows (UT with tolmera's Delta T) against the Swiss
//   instant in UT (Swiss Delta T).
'use strict';

const { execFileSync } = require('child_process');
const path = require('path');
const swe = require('swisseph');

const ephePath = path.join(__dirname, 'node_modules', 'swisseph', 'ephe');
swe.swe_set_ephe_path(ephePath);

const tolmeraProgram = process.argv[2];
const caseCount = Number(process.argv[3] || 500);
const seed = Number(process.argv[4] || 20261222);

const DEG = Math.PI / 180;
const SECONDS_PER_DAY = 86400;
const ARCSEC = 3600;
const FLAGS = swe.SEFLG_SWIEPH | swe.SEFLG_EQUATORIAL;
const ECLIPTIC_FLAGS = swe.SEFLG_SWIEPH;
const MOON_H0_TERM = -0.5667;  // degrees, with 0.7275 parallax

// Seeded generator (mulberry32).
function generator(s) {
  let a = s >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function makeCases() {
  const random = generator(seed);
  const first = swe.swe_julday(1900, 1, 1, 0, swe.SE_GREG_CAL);
  const last = swe.swe_julday(2100, 12, 31, 24, swe.SE_GREG_CAL);
  const cases = [];
  for (let i = 0; i < caseCount; i++) {
    const jd = first + random() * (last - first);
    const lat = -70 + 140 * random();
    const lon = -180 + 360 * random();
    const zone = Math.round(lon / 15);
    cases.push({ jd, lat, lon, zone });
  }
  return cases;
}

function wrap180(x) {
  let y = x % 360;
  if (y > 180) y -= 360;
  if (y <= -180) y += 360;
  return y;
}

function check(result, what) {
  if (result.error) throw new Error(`${what}: ${result.error}`);
  return result;
}

const BODIES = {
  sun: swe.SE_SUN, moon: swe.SE_MOON, venus: swe.SE_VENUS,
  mars: swe.SE_MARS, jupiter: swe.SE_JUPITER, saturn: swe.SE_SATURN,
};

function siderealDegrees(jdUt) { return swe.swe_sidtime(jdUt).siderialTime * 15; }

function equatorialUt(jdUt, body) { return check(swe.swe_calc_ut(jdUt, body, FLAGS), 'swe_calc_ut'); }

function ghaDec(jdUt, body) {
  const p = equatorialUt(jdUt, body);
  return { gha: wrap180(siderealDegrees(jdUt) - p.rectAscension), dec: p.declination, distance: p.distance };
}

// Geocentric altitude (degrees) and hour angle (degrees, -180..180) of the
// body for an observer at lat, lon (east positive).
function altitudeAndHourAngle(jdUt, body, lat, lon) {
  const p = equatorialUt(jdUt, body);
  const H = wrap180(siderealDegrees(jdUt) + lon - p.rectAscension);
  const sinH = Math.sin(lat * DEG) * Math.sin(p.declination * DEG) +
               Math.cos(lat * DEG) * Math.cos(p.declination * DEG) * Math.cos(H * DEG);
  return { alt: Math.asin(sinH) / DEG, H };
}

// Roots of f on [a, b] where f goes from negative to positive; f sampled at
// step, each bracket refined by bisection to 0.005 s.
function upwardRoots(f, a, b, step, accept) {
  const roots = [];
  let t0 = a;
  let f0 = f(t0);
  for (let t1 = a + step; t1 <= b + 1e-9; t1 += step) {
    const f1 = f(t1);
    if (f0 < 0 && f1 >= 0 && accept(f0, f1)) {
      let lo = t0, hi = t1;
      while (hi - lo > 0.005 / SECONDS_PER_DAY) {
        const mid = 0.5 * (lo + hi);
        if (f(mid) < 0) lo = mid; else hi = mid;
      }
      roots.push(0.5 * (lo + hi));
    }
    t0 = t1;
    f0 = f1;
  }
  return roots;
}

function nearest(roots, t) {
  let best = null;
  for (const r of roots) if (best === null || Math.abs(r - t) < Math.abs(best - t)) best = r;
  return best;
}

const STEP = 1 / 48;  // days
const WINDOW = 0.75;  // days either side of tolmera's time

// The reference events of that kind within window days of t.
function referenceEvents(kind, body, c, h0, t, window) {
  const a = t - window, b = t + window;
  if (kind === 'transit') {
    const f = (u) => altitudeAndHourAngle(u, body, c.lat, c.lon).H;
    return upwardRoots(f, a, b, STEP, (f0, f1) => f1 - f0 < 180);
  }
  const sign = kind === 'rise' ? 1 : -1;
  const f = (u) => sign * (altitudeAndHourAngle(u, body, c.lat, c.lon).alt - h0);
  return upwardRoots(f, a, b, STEP, () => true);
}

// Compares one tolmera time with the nearest reference event. A time that
// lies nearer to an event one day later or earlier than to any event at
// its own date is one that the search found on the next or the previous day
// and moved by a whole day into the local day: counted apart as "moved".
function compareEvent(label, kind, body, c, h0, t, note) {
  const events = referenceEvents(kind, body, c, h0, t, WINDOW + 1);
  const r = nearest(events, t);
  const shifted = [nearest(events, t + 1), nearest(events, t - 1)];
  const diff = r === null ? Infinity : (t - r) * SECONDS_PER_DAY;
  const dPlus = shifted[0] === null ? Infinity : (t + 1 - shifted[0]) * SECONDS_PER_DAY;
  const dMinus = shifted[1] === null ? Infinity : (t - 1 - shifted[1]) * SECONDS_PER_DAY;
  const name = `${label} ${kind}`;
  if (Math.min(Math.abs(dPlus), Math.abs(dMinus)) < Math.abs(diff) - MOVED_MARGIN) {
    addWithCase(`${name} (moved by a day)`, 's', Math.abs(diff) <= 12 * 3600 ? diff : Infinity, note);
  } else if (Math.abs(diff) > MATCH_LIMIT) {
    unmatched(name, 's');
  } else {
    addWithCase(name, 's', diff, note);
  }
}

// The Moon's elongation in longitude less the phase's angle (degrees).
function phaseFunction(jdTt, phase) {
  const moon = check(swe.swe_calc(jdTt, swe.SE_MOON, ECLIPTIC_FLAGS), 'swe_calc');
  const sun = check(swe.swe_calc(jdTt, swe.SE_SUN, ECLIPTIC_FLAGS), 'swe_calc');
  return wrap180(moon.longitude - sun.longitude - 90 * phase);
}

function referencePhase(phase, jde) {
  const f = (u) => phaseFunction(u, phase);
  return nearest(upwardRoots(f, jde - 1, jde + 1, 0.25, (f0, f1) => f1 - f0 < 180), jde);
}

// Greek letters of the catalogue names and their Swiss Ephemeris forms.
const GREEK = {
  Alp: 'al', Bet: 'be', Gam: 'ga', Del: 'de', Eps: 'ep', Zet: 'ze', Eta: 'et', The: 'th',
  Iot: 'io', Kap: 'ka', Lam: 'la', Mu: 'mu', Nu: 'nu', Xi: 'xi', Omi: 'om', Pi: 'pi',
  Rho: 'rh', Sig: 'si', Tau: 'ta', Ups: 'up', Phi: 'ph', Chi: 'ch', Psi: 'ps', Ome: 'om',
};

// The Swiss name that finds the star: the common name, else the Bayer
// designation of tolmera's catalogue name (" 21Alp And", "   Alp1Cen").
const starNames = new Map();
// Alpha Centauri A, of the 80-year binary: the one star whose differences
// grow to tens of arcseconds away from 2000 (listed also apart).
const BINARY_STAR = 'Rigil Kent.';
function fixedStar(name, catalogueName, jdUt) {
  if (!starNames.has(name)) {
    const m = /^([A-Z][a-z]{1,2})(\d?)\s?([A-Za-z]{3})$/.exec(catalogueName.slice(3).trim());
    const tries = [name];
    if (m) {
      const g = GREEK[m[1]];
      tries.push(`,${g}${m[3]}`, `,${g}-${m[2]}${m[3]}`, `,${g}${m[2]}${m[3]}`);
    }
    const found = tries.find((n) => !swe.swe_fixstar2_ut(n, jdUt, FLAGS).error);
    if (!found) throw new Error(`Swiss Ephemeris knows none of ${tries.join(' ')}`);
    starNames.set(name, found);
  }
  return check(swe.swe_fixstar2_ut(starNames.get(name), jdUt, FLAGS), 'swe_fixstar2_ut');
}

function deltaTSeconds(jdUt) { return swe.swe_deltat(jdUt).delta * SECONDS_PER_DAY; }

// Statistics per quantity.
const stats = new Map();
function add(name, unit, value) {
  if (!stats.has(name)) stats.set(name, { unit, n: 0, sum2: 0, max: 0, worst: null, unmatched: 0 });
  const s = stats.get(name);
  s.n++;
  s.sum2 += value * value;
  if (Math.abs(value) >= Math.abs(s.max)) s.max = value;
  return s;
}
function addWithCase(name, unit, value, note) {
  const s = add(name, unit, value);
  if (Math.abs(value) === Math.abs(s.max)) s.worst = note;
}
function unmatched(name, unit) {
  if (!stats.has(name)) stats.set(name, { unit, n: 0, sum2: 0, max: 0, worst: null, unmatched: 0 });
  stats.get(name).unmatched++;
}

const MOVED_MARGIN = 30;  // seconds
const MATCH_LIMIT = 1800;  // seconds: farther than this, no event of that kind near tolmera's
const RISE_KINDS = ['rise', 'transit', 'set'];

// A check of the search above: the Sun's rising from swe_rise_trans_true_hor
// (which uses the topocentric place; the Sun's parallax, 9", moves it by
// about a second) against the geocentric search.
function checkSearch(c, h0, t, note) {
  const flags = swe.SE_CALC_RISE | swe.SE_BIT_DISC_CENTER | swe.SE_BIT_NO_REFRACTION;
  // The binding's last three numbers are pressure, temperature and the
  // horizon's altitude (found by trying: the types file names them otherwise).
  const r = swe.swe_rise_trans_true_hor(t - 0.25, swe.SE_SUN, '', swe.SEFLG_SWIEPH, flags,
                                        c.lon, c.lat, 0, 0, 0, h0);
  if (r.error || Math.abs(r.transitTime - t) > 0.1) return;
  const events = referenceEvents('rise', swe.SE_SUN, c, h0, t, WINDOW);
  const mine = nearest(events, t);
  if (mine !== null) checks.push([(r.transitTime - mine) * SECONDS_PER_DAY, note]);
}
const checks = [];

function caseNote(c) {
  const d = swe.swe_revjul(c.jd, swe.SE_GREG_CAL);
  const hh = Math.floor(d.hour), mm = Math.floor((d.hour - hh) * 60);
  return `${d.year}-${String(d.month).padStart(2, '0')}-${String(d.day).padStart(2, '0')} ` +
         `${String(hh).padStart(2, '0')}:${String(mm).padStart(2, '0')} UT ` +
         `${c.lat.toFixed(2)},${c.lon.toFixed(2)} zone ${c.zone}`;
}

function compareCase(c, t) {
  const note = caseNote(c);
  const dT = deltaTSeconds(c.jd);
  addWithCase('Delta T (tolmera - Swiss)', 's', t.deltaT - dT, note);
  for (const [name, body] of Object.entries(BODIES)) {
    const ref = ghaDec(c.jd, body);
    const mine = t[name];
    addWithCase(`${name} GHA`, '"', wrap180(mine.gha - ref.gha) * ARCSEC, note);
    addWithCase(`${name} dec`, '"', (mine.dec - ref.dec) * ARCSEC, note);
    if (name === 'moon') {
      const p = check(swe.swe_calc(c.jd + t.deltaT / SECONDS_PER_DAY, body, FLAGS), 'swe_calc');
      const gha = wrap180(siderealDegrees(c.jd) - p.rectAscension);
      addWithCase('moon GHA at tolmera Delta T', '"', wrap180(mine.gha - gha) * ARCSEC, note);
      addWithCase('moon dec at tolmera Delta T', '"', (mine.dec - p.declination) * ARCSEC, note);
    }
    let h0 = mine.h0;
    if (name === 'moon') {
      const parallax = Math.asin(6378.14 / (ref.distance * 149597870.7)) / DEG;
      h0 = 0.7275 * parallax + MOON_H0_TERM;
    }
    const label = name;
    const kinds = mine.status === 0 ? RISE_KINDS : ['transit'];  // status 1, 2: the transit alone
    for (const kind of kinds) compareEvent(label, kind, body, c, h0, mine[kind], `${note} ${name}`);
    if (name === 'sun' && mine.status === 0) checkSearch(c, h0, mine.rise, note);
  }
  for (const [phase, jde] of t.phases) {
    const r = referencePhase(phase, jde);
    addWithCase('phase instant (TT)', 's', (jde - r) * SECONDS_PER_DAY, `${note} phase ${phase}`);
    const shown = jde - t.deltaT / SECONDS_PER_DAY;
    const refUt = r - deltaTSeconds(r) / SECONDS_PER_DAY;
    addWithCase('phase instant shown (UT)', 's', (shown - refUt) * SECONDS_PER_DAY, `${note} phase ${phase}`);
  }
  for (const [name, catalogueName, gha, dec] of t.stars) {
    const p = fixedStar(name, catalogueName, c.jd);
    const refGha = wrap180(siderealDegrees(c.jd) - p.rectAscension);
    addWithCase('stars GHA', '"', wrap180(gha - refGha) * ARCSEC, `${note} ${name}`);
    addWithCase('stars dec', '"', (dec - p.declination) * ARCSEC, `${note} ${name}`);
    const along = wrap180(gha - refGha) * ARCSEC * Math.cos(p.declination * DEG);
    addWithCase('stars GHA x cos dec', '"', along, `${note} ${name}`);
    if (name !== BINARY_STAR) {
      addWithCase(`stars but ${BINARY_STAR} GHA x cos dec`, '"', along, `${note} ${name}`);
      addWithCase(`stars but ${BINARY_STAR} dec`, '"', (dec - p.declination) * ARCSEC, `${note} ${name}`);
    }
  }
}

function main() {
  const cases = makeCases();
  const input = cases.map((c) => `${c.jd.toFixed(8)} ${c.lat.toFixed(6)} ${c.lon.toFixed(6)} ${c.zone}`).join('\n');
  const output = execFileSync(tolmeraProgram, ['places'], { input: input + '\n', maxBuffer: 1 << 28 }).toString();
  const results = output.trim().split('\n').map((line) => JSON.parse(line));
  if (results.length !== cases.length) throw new Error(`tolmera answered ${results.length} of ${cases.length}`);
  cases.forEach((c, i) => compareCase(c, results[i]));

  console.log(`Swiss Ephemeris ${swe.swe_version()}, bundled ephemeris files (${ephePath}), ` +
              `${caseCount} cases, seed ${seed}`);
  console.log('');
  const table = (rows) => {
    console.log('| quantity | unit | n | largest | RMS | no event within 30 min | largest at |');
    console.log('|---|---|---|---|---|---|---|');
    for (const [name, s] of rows) {
      const rms = s.n ? Math.sqrt(s.sum2 / s.n) : 0;
      console.log(`| ${name} | ${s.unit} | ${s.n} | ${s.max.toFixed(2)} | ${rms.toFixed(2)} | ` +
                  `${s.unmatched} | ${s.worst || ''} |`);
    }
  };
  const all = [...stats];
  table(all.filter(([name]) => !name.includes('moved')));
  console.log('');
  console.log('Times moved by a whole day into the local day (the search converged on the');
  console.log('day before or after); the difference is to the nearest event:');
  console.log('');
  table(all.filter(([name]) => name.includes('moved')));
  const rms = Math.sqrt(checks.reduce((a, [d]) => a + d * d, 0) / Math.max(1, checks.length));
  const worst = checks.reduce((a, b) => (Math.abs(b[0]) > Math.abs(a[0]) ? b : a), [0, '']);
  console.log('');
  console.log(`Check of the reference search: Sun rising from swe_rise_trans_true_hor (topocentric) ` +
              `against the geocentric search, ${checks.length} cases: largest ${worst[0].toFixed(2)} s, ` +
              `RMS ${rms.toFixed(2)} s`);
}

main();
