// The almanac's events table with astronomy-engine or Swiss Ephemeris, for
// the almanac benchmark (scripts/bench_almanac.sh).
//
// Usage: node events_peers.js astronomy|swiss YEAR MONTH DAY DAYS [EVENTS]
//
// For each UT day of DAYS days from YEAR-MONTH-DAY and each of the 31
// standard latitudes on the Greenwich meridian: the first sunrise and sunset
// (the Sun's centre at -50', no refraction), civil and nautical twilight
// (-6 and -12 degrees) and moonrise and moonset within the day, searched
// from 0 h UT. astronomy-engine: SearchAltitude for the Sun, SearchRiseSet
// for the Moon (its upper limb with refraction, as tolmera's 0.7275 HP -
// 34'). Swiss Ephemeris (Moshier): swe_rise_trans_true_hor for the Sun's
// centre without refraction, swe_rise_trans for the Moon's upper limb with
// refraction. Prints "seconds S", the work alone; with EVENTS, writes lines
// "MMDD LATITUDE EVENT hh:mm:ss" as tests/fixtures/almanac/events_2027.txt
// has them (the days' times only).
'use strict';

const fs = require('fs');
const path = require('path');

const peer = process.argv[2];
const [year, month, day, days] = process.argv.slice(3, 7).map(Number);
const eventsPath = process.argv[7];
const LATITUDES = [72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30, 20, 10, 0, -10, -20, -30, -35, -40,
  -45, -50, -52, -54, -56, -58, -60];
const SUN = [['sunrise', 'sunset', -50 / 60], ['civil_begin', 'civil_end', -6], ['nautical_begin', 'nautical_end', -12]];
const first = Date.UTC(year, month - 1, day) / 86400000 + 2440587.5;

let search;  // (kind: 'sun'|'moon', jd0, latitude, direction +1/-1, altitude) -> JD UT or null
if (peer === 'astronomy') {
  const A = require('astronomy-engine');
  const observers = new Map(LATITUDES.map((lat) => [lat, new A.Observer(lat, 0, 0)]));
  search = (kind, jd0, lat, direction, altitude) => {
    const t0 = A.MakeTime(jd0 - 2451545.0);
    const t = kind === 'sun' ? A.SearchAltitude(A.Body.Sun, observers.get(lat), direction, t0, 1, altitude)
                             : A.SearchRiseSet(A.Body.Moon, observers.get(lat), direction, t0, 1);
    return t === null ? null : t.ut + 2451545.0;
  };
} else {
  const swe = require('swisseph');
  swe.swe_set_ephe_path(path.join(__dirname, 'node_modules', 'swisseph', 'ephe'));
  search = (kind, jd0, lat, direction, altitude) => {
    const what = direction > 0 ? swe.SE_CALC_RISE : swe.SE_CALC_SET;
    const r = kind === 'sun'
      ? swe.swe_rise_trans_true_hor(jd0, swe.SE_SUN, '', swe.SEFLG_MOSEPH,
                                    what | swe.SE_BIT_DISC_CENTER | swe.SE_BIT_NO_REFRACTION, 0, lat, 0, 0, 0, altitude)
      : swe.swe_rise_trans(jd0, swe.SE_MOON, '', swe.SEFLG_MOSEPH, what, 0, lat, 0, 1013.25, 10);
    return r.error || r.transitTime === undefined ? null : r.transitTime;
  };
}

function hms(jd0, jd) {
  const s = Math.min(86399, Math.round((jd - jd0) * 86400));
  const p = (n) => String(n).padStart(2, '0');
  return `${p(Math.floor(s / 3600))}:${p(Math.floor(s / 60) % 60)}:${p(s % 60)}`;
}

const out = [];
const start = process.hrtime.bigint();
for (let d = 0; d < days; ++d) {
  const jd0 = first + d;
  const date = new Date((jd0 - 2440587.5) * 86400000);
  const mmdd = String(date.getUTCMonth() + 1).padStart(2, '0') + String(date.getUTCDate()).padStart(2, '0');
  for (const lat of LATITUDES) {
    const found = [];
    for (const [rise, set, altitude] of SUN) {
      found.push([rise, search('sun', jd0, lat, +1, altitude)], [set, search('sun', jd0, lat, -1, altitude)]);
    }
    found.push(['moonrise', search('moon', jd0, lat, +1, 0)], ['moonset', search('moon', jd0, lat, -1, 0)]);
    for (const [name, t] of found) {
      if (t !== null && t >= jd0 && t < jd0 + 1) out.push(`${mmdd} ${lat} ${name} ${hms(jd0, t)}`);
    }
  }
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`seconds ${seconds.toFixed(6)}`);
if (eventsPath) fs.writeFileSync(eventsPath, out.join('\n') + '\n');
