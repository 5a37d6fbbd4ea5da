// The hourly almanac (workload a of scripts/bench_year.sh) with
// astronomy-engine (npm).
//
// Usage: node astronomy_year.js LAT LON ZONE YEAR DAYS [PLACES EVENTS]
//
// Every hour of DAYS days from YEAR January 1, 0 h UT: the apparent
// geocentric Greenwich hour angle and declination (true equator and equinox
// of date: GeoVector with aberration, rotated from J2000 to the equator of
// date, and the apparent sidereal time) of the Sun, the Moon, Venus, Mars,
// Jupiter and Saturn; for each local day at latitude LAT, longitude LON
// (degrees, east positive), zone ZONE (hours): the Sun's and the Moon's
// rising (SearchAltitude), transit (SearchHourAngle) and setting from local
// midnight with tolmera's standard altitudes (as astronomy_almanac.js); and
// the principal phases of the Moon of those days. Prints "seconds S", the
// work alone; with the files, writes the places and the events.
'use strict';

const fs = require('fs');
const Astronomy = require('astronomy-engine');

const J2000 = 2451545.0;
const SUN_H0 = -0.8333;
const PLANET_H0 = -0.5667;
const MOON_RADIUS_RATIO = 0.2725;
const EARTH_RADIUS_KM = 6378.14;

const [lat, lon, zone, year, days] = process.argv.slice(2, 7).map(Number);
const placesPath = process.argv[7];
const eventsPath = process.argv[8];

const names = ['sun', 'moon', 'venus', 'mars', 'jupiter', 'saturn'];
const bodies = [Astronomy.Body.Sun, Astronomy.Body.Moon, Astronomy.Body.Venus, Astronomy.Body.Mars,
  Astronomy.Body.Jupiter, Astronomy.Body.Saturn];
const observer = new Astronomy.Observer(lat, lon, 0);
const first = Date.UTC(year, 0, 1) / 86400000 + 2440587.5 - J2000;  // days of UT from J2000.0

function ut(time) { return time === null ? null : time.ut + J2000; }

const places = new Float64Array(days * 24 * 6 * 2);
const results = [];
const start = process.hrtime.bigint();
let n = 0;
for (let h = 0; h < days * 24; h++) {
  const time = Astronomy.MakeTime(first + h / 24);
  const rotation = Astronomy.Rotation_EQJ_EQD(time);
  const gast = Astronomy.SiderealTime(time) * 15;
  for (const body of bodies) {
    const vector = Astronomy.RotateVector(rotation, Astronomy.GeoVector(body, time, true));
    const equator = Astronomy.EquatorFromVector(vector);
    places[n++] = gast - equator.ra * 15;
    places[n++] = equator.dec;
  }
}
for (let d = 0; d < days; d++) {
  const base = first + d - zone / 24;
  const dayEvents = [];
  for (const [name, body, standard] of [['sun', Astronomy.Body.Sun, SUN_H0], ['moon', Astronomy.Body.Moon, null]]) {
    let h0 = standard;
    if (h0 === null) {
      const distanceKm = Astronomy.GeoMoon(Astronomy.MakeTime(first + d + 0.5)).Length() * Astronomy.KM_PER_AU;
      h0 = -MOON_RADIUS_RATIO * Math.asin(EARTH_RADIUS_KM / distanceKm) * 180 / Math.PI + PLANET_H0;
    }
    const from = Astronomy.MakeTime(base);
    const rise = Astronomy.SearchAltitude(body, observer, +1, from, 1, h0);
    const transit = Astronomy.SearchHourAngle(body, observer, 0, from).time;
    const set = Astronomy.SearchAltitude(body, observer, -1, from, 1, h0);
    dayEvents.push([name, 0, [ut(rise), ut(transit), ut(set)]]);
  }
  results.push([base + J2000, dayEvents]);
}
const phases = [];
for (let q = Astronomy.SearchMoonQuarter(Astronomy.MakeTime(first)); q.time.ut < first + days;
  q = Astronomy.NextMoonQuarter(q)) {
  phases.push([q.quarter, ut(q.time)]);
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`seconds ${seconds.toFixed(6)}`);

if (placesPath) {
  const lines = [];
  for (let i = 0; i < places.length / 2; i++) {
    lines.push(`${names[i % 6]} ${(((places[2 * i] % 360) + 360) % 360).toFixed(9)} ${places[2 * i + 1].toFixed(9)}`);
  }
  fs.writeFileSync(placesPath, lines.join('\n') + '\n');
  const eventLines = results.map(([base, dayEvents], i) => {
    let line = `day ${base.toFixed(6)}`;
    for (const [name, status, found] of dayEvents) {
      line += ` ${name} ${status}` + found.map((t) => ` ${(t === null ? 0 : t).toFixed(6)}`).join('');
    }
    if (i === results.length - 1) for (const [p, t] of phases) line += ` phase ${p} ${t.toFixed(6)}`;
    return line;
  });
  fs.writeFileSync(eventsPath, eventLines.join('\n') + '\n');
}
