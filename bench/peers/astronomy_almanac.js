// The daily summary's work with astronomy-engine (npm).
//
// Usage: node astronomy_almanac.js LAT LON ZONE YEAR MONTH DAY DAYS [EVENTS]
//
// For DAYS consecutive days from YEAR-MONTH-DAY at latitude LAT, longitude LON
// (degrees, east positive), zone ZONE (hours, east positive): SearchAltitude
// (rising and setting) and SearchHourAngle (transit) from local midnight for
// the Sun, the Moon, Venus, Mars, Jupiter and Saturn, and SearchMoonQuarter
// with three NextMoonQuarter from the instant (12 h UT) less 7 days. The
// standard altitudes are tolmera's: the centre at -0.8333 deg for the Sun,
// -0.5667 deg for the planets, and for the Moon the geocentric
// 0.7275 parallax - 0.5667 deg, which is -0.2725 parallax - 0.5667 deg for
// the topocentric place these searches use. No refraction.
// Prints "seconds S", the time of the work alone; with EVENTS, writes the
// results there (Julian days UT) in the format of peers_tolmera.
'use strict';

const fs = require('fs');
const Astronomy = require('astronomy-engine');

const J2000 = 2451545.0;
const SUN_H0 = -0.8333;
const PLANET_H0 = -0.5667;
const MOON_RADIUS_RATIO = 0.2725;
const EARTH_RADIUS_KM = 6378.14;

const [lat, lon, zone, year, month, day, days] = process.argv.slice(2, 9).map(Number);
const eventsPath = process.argv[9];

const observer = new Astronomy.Observer(lat, lon, 0);
const bodies = [
  ['sun', Astronomy.Body.Sun, SUN_H0], ['moon', Astronomy.Body.Moon, null],
  ['venus', Astronomy.Body.Venus, PLANET_H0], ['mars', Astronomy.Body.Mars, PLANET_H0],
  ['jupiter', Astronomy.Body.Jupiter, PLANET_H0], ['saturn', Astronomy.Body.Saturn, PLANET_H0],
];

// Days of UT from J2000.0 of local midnight at the start of the first day.
const firstMidnight = Date.UTC(year, month - 1, day) / 86400000 + 2440587.5 - J2000 - zone / 24;

function ut(time) { return time === null ? null : time.ut + J2000; }

const results = [];
const start = process.hrtime.bigint();
for (let i = 0; i < days; i++) {
  const base = firstMidnight + i;
  const instant = Astronomy.MakeTime(base + zone / 24 + 0.5);
  const dayEvents = [];
  for (const [name, body, standard] of bodies) {
    let h0 = standard;
    if (h0 === null) {
      const distanceKm = Astronomy.GeoMoon(instant).Length() * Astronomy.KM_PER_AU;
      h0 = -MOON_RADIUS_RATIO * Math.asin(EARTH_RADIUS_KM / distanceKm) * 180 / Math.PI + PLANET_H0;
    }
    const from = Astronomy.MakeTime(base);
    const rise = Astronomy.SearchAltitude(body, observer, +1, from, 2, h0);
    const transit = Astronomy.SearchHourAngle(body, observer, 0, from).time;
    const set = Astronomy.SearchAltitude(body, observer, -1, from, 2, h0);
    const status = rise && set ? 0 : 1;
    dayEvents.push([name, status, [ut(rise), ut(transit), ut(set)]]);
  }
  const phases = [];
  let quarter = Astronomy.SearchMoonQuarter(Astronomy.MakeTime(instant.ut - 7));
  for (let q = 0; q < 4; q++) {
    phases.push([quarter.quarter, ut(quarter.time)]);
    if (q < 3) quarter = Astronomy.NextMoonQuarter(quarter);
  }
  results.push([base + J2000, dayEvents, phases]);
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`seconds ${seconds.toFixed(6)}`);

if (eventsPath) {
  const lines = results.map(([base, dayEvents, phases]) => {
    let line = `day ${base.toFixed(6)}`;
    for (const [name, status, found] of dayEvents) {
      line += ` ${name} ${status}` + found.map((t) => ` ${(t === null ? 0 : t).toFixed(6)}`).join('');
    }
    for (const [p, t] of phases) line += ` phase ${p} ${t.toFixed(6)}`;
    return line;
  });
  fs.writeFileSync(eventsPath, lines.join('\n') + '\n');
}
