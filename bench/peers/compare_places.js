// Checks that two programs of the hourly almanac computed the same places:
// compares two places files ("body gha dec" a line, degrees, the same
// instants in the same order) and prints, per body, the largest difference
// along the sky (GHA times cos dec, and dec, arcseconds) and whether it is
// within the limit (1" for the Sun and the planets, 10" for the Moon).
// Exits 1 when a body is outside its limit.
// With LIMIT (arcseconds), that limit for every body.
// Usage: node compare_places.js PLACES_A PLACES_B [LIMIT]
'use strict';

const fs = require('fs');

const LIMITS = { moon: 10 };
const DEFAULT_LIMIT = 1;

function read(file) { return fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => l.split(' ')); }

const a = read(process.argv[2]);
const b = read(process.argv[3]);
if (a.length !== b.length) {
  console.log(`different numbers of places: ${a.length} and ${b.length}`);
  process.exit(1);
}
const worst = {};
for (let i = 0; i < a.length; i++) {
  const [name, ghaA, decA] = a[i];
  const [nameB, ghaB, decB] = b[i];
  if (name !== nameB) {
    console.log(`line ${i + 1}: ${name} against ${nameB}`);
    process.exit(1);
  }
  let dGha = Number(ghaA) - Number(ghaB);
  dGha -= 360 * Math.round(dGha / 360);
  const along = Math.abs(dGha * Math.cos(Number(decA) * Math.PI / 180)) * 3600;
  const across = Math.abs(Number(decA) - Number(decB)) * 3600;
  const w = worst[name] || (worst[name] = { gha: 0, dec: 0, n: 0 });
  w.gha = Math.max(w.gha, along);
  w.dec = Math.max(w.dec, across);
  w.n++;
}
let ok = true;
const parts = [];
for (const [name, w] of Object.entries(worst)) {
  const limit = process.argv[4] ? Number(process.argv[4]) : (LIMITS[name] || DEFAULT_LIMIT);
  const within = w.gha <= limit && w.dec <= limit;
  ok = ok && within;
  parts.push(`${name} ${w.gha.toFixed(2)}"/${w.dec.toFixed(2)}"${within ? '' : ` OVER ${limit}"`}`);
}
console.log(`${a.length} places, largest GHA x cos dec / dec: ${parts.join(', ')}: ${ok ? 'the same work' : 'NOT the same'}`);
process.exit(ok ? 0 : 1);
