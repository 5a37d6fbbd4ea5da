// The almanac's hourly values with astronomy-engine (npm), for the almanac
// benchmark (scripts/bench_almanac.sh).
//
// Usage: node astronomy_hourly.js YEAR MONTH DAY DAYS [CSV]
//
// For every hour of DAYS days from YEAR-MONTH-DAY 0h UT: GHA of Aries
// (apparent sidereal time at Greenwich), GHA and declination of the Sun,
// the Moon, Venus, Mars, Jupiter, Saturn, Mercury, Uranus, Neptune and Pluto
// (geocentric apparent places of
// date, with aberration), the Moon's horizontal parallax and each planet's
// magnitude: the values of tolmera almanac --format csv --table hourly.
// Prints "seconds S", the time of the work and the CSV text alone; with CSV,
// writes the table there.
'use strict';

const fs = require('fs');
const Astronomy = require('astronomy-engine');

const [year, month, day, days] = process.argv.slice(2, 6).map(Number);
const csvPath = process.argv[6];
const EARTH_RADIUS_KM = 6378.14;

const bodies = [
  ['Sun', Astronomy.Body.Sun], ['Moon', Astronomy.Body.Moon], ['Venus', Astronomy.Body.Venus],
  ['Mars', Astronomy.Body.Mars], ['Jupiter', Astronomy.Body.Jupiter], ['Saturn', Astronomy.Body.Saturn],
  ['Mercury', Astronomy.Body.Mercury], ['Uranus', Astronomy.Body.Uranus], ['Neptune', Astronomy.Body.Neptune],
  ['Pluto', Astronomy.Body.Pluto],
];

function turn(degrees) { return ((degrees % 360) + 360) % 360; }

const start = process.hrtime.bigint();
const first = Date.UTC(year, month - 1, day);
const rows = ['utc,body,gha_deg,dec_deg,hp_arcmin,magnitude'];
for (let h = 0; h < days * 24; h++) {
  const date = new Date(first + h * 3600000);
  const time = Astronomy.MakeTime(date);
  const utc = date.toISOString().replace('.000Z', 'Z');
  const aries = Astronomy.SiderealTime(time) * 15;
  rows.push(`${utc},Aries,${turn(aries).toFixed(5)},,,`);
  const rotation = Astronomy.Rotation_EQJ_EQD(time);
  for (const [name, body] of bodies) {
    const vector = Astronomy.GeoVector(body, time, true);
    const equator = Astronomy.EquatorFromVector(Astronomy.RotateVector(rotation, vector));
    let hp = '';
    let magnitude = '';
    if (name === 'Moon') {
      hp = (Math.asin(EARTH_RADIUS_KM / (equator.dist * Astronomy.KM_PER_AU)) * 180 / Math.PI * 60).toFixed(2);
    } else if (name !== 'Sun') {
      magnitude = Astronomy.Illumination(body, time).mag.toFixed(2);
    }
    rows.push(`${utc},${name},${turn(aries - equator.ra * 15).toFixed(5)},${equator.dec.toFixed(5)},${hp},${magnitude}`);
  }
}
const text = rows.join('\n') + '\n';
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`seconds ${seconds.toFixed(6)}`);
if (csvPath) fs.writeFileSync(csvPath, text);
