// Reference places of the planets from astronomy-engine (npm), for the
// planet table of tests/engine/every_planet_peer_test.cpp (which takes its
// Pluto rows; Mercury, Uranus and Neptune come from planet_places.py).
//
// Usage: node planet_places.js
//
// For each planet and instant (UT, as a Julian day) prints the apparent
// right ascension (hours) and declination (degrees) of the true
// equator and equinox of date, with aberration and light time, and the
// distance (AU), for an observer at latitude 0, longitude 0,
// height 0 (topocentric), and the test compares tolmera's topocentric
// place of the same observer.
'use strict';

const Astronomy = require('astronomy-engine');

const bodies = ['Mercury', 'Uranus', 'Neptune', 'Pluto'];
// 1 January 0h UT of the years, and one odd instant each.
const instants = [2415020.5, 2433282.5, 2451545.0, 2461120.0, 2469807.5, 2480000.25, 2487000.75];
const observer = new Astronomy.Observer(0, 0, 0);
for (const name of bodies) {
  for (const jd of instants) {
    const time = Astronomy.MakeTime(jd - 2451545.0);
    const eq = Astronomy.Equator(Astronomy.Body[name], time, observer, true, true);
    console.log(`    {"${name}", ${jd.toFixed(2)}, ${eq.ra.toFixed(7)}, ${eq.dec.toFixed(6)}, ${eq.dist.toFixed(6)}},`);
  }
}
