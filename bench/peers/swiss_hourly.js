// The almanac's hourly values with Swiss Ephemeris (npm swisseph, its
// analytic Moshier ephemeris), for the almanac benchmark
// (scripts/bench_almanac.sh).
//
// Usage: node swiss_hourly.js YEAR MONTH DAY DAYS [CSV]
//
// For every hour of DAYS days from YEAR-MONTH-DAY 0h UT: GHA of Aries
// (swe_sidtime, the apparent sidereal time), GHA and declination of the Sun,
// the Moon, Venus, Mars, Jupiter, Saturn, Mercury, Uranus, Neptune and Pluto
// (swe_calc_ut, geocentric apparent places of the true equator of date) and
// the Moon's horizontal parallax; no magnitudes. Prints "seconds S", the time
// of the work and the CSV text alone; with CSV, writes the table there.
'use strict';

const fs = require('fs');
const swe = require('swisseph');

const [year, month, day, days] = process.argv.slice(2, 6).map(Number);
const csvPath = process.argv[6];
const EARTH_RADIUS_KM = 6378.14;
const KM_PER_AU = 149597870.7;
const bodies = [['Sun', swe.SE_SUN], ['Moon', swe.SE_MOON], ['Venus', swe.SE_VENUS], ['Mars', swe.SE_MARS],
  ['Jupiter', swe.SE_JUPITER], ['Saturn', swe.SE_SATURN], ['Mercury', swe.SE_MERCURY], ['Uranus', swe.SE_URANUS],
  ['Neptune', swe.SE_NEPTUNE], ['Pluto', swe.SE_PLUTO]];
const flags = swe.SEFLG_MOSEPH | swe.SEFLG_EQUATORIAL;

function turn(degrees) { return ((degrees % 360) + 360) % 360; }

const start = process.hrtime.bigint();
const first = Date.UTC(year, month - 1, day);
const firstJd = first / 86400000 + 2440587.5;
const rows = ['utc,body,gha_deg,dec_deg,hp_arcmin,magnitude'];
for (let h = 0; h < days * 24; h++) {
  const utc = new Date(first + h * 3600000).toISOString().replace('.000Z', 'Z');
  const jd = firstJd + h / 24;
  const aries = swe.swe_sidtime(jd).siderialTime * 15;
  rows.push(`${utc},Aries,${turn(aries).toFixed(5)},,,`);
  for (const [name, body] of bodies) {
    const q = swe.swe_calc_ut(jd, body, flags);
    const hp = name === 'Moon' ? (Math.asin(EARTH_RADIUS_KM / (q.distance * KM_PER_AU)) * 180 / Math.PI * 60).toFixed(2) : '';
    rows.push(`${utc},${name},${turn(aries - q.rectAscension).toFixed(5)},${q.declination.toFixed(5)},${hp},`);
  }
}
const text = rows.join('\n') + '\n';
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`seconds ${seconds.toFixed(6)}`);
if (csvPath) fs.writeFileSync(csvPath, text);
