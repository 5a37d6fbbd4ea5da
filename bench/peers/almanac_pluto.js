// Pluto's places for the almanac's test table (tests/almanac/almanac_values_test.cpp),
// from astronomy-engine (npm), whose Pluto is integrated: PyEphem's drifts
// from it by 0.2' to 0.3' over this century (see every_planet_peer_test).
//
// Usage: node almanac_pluto.js
//
// GHA = Greenwich apparent sidereal time - apparent right ascension of
// date (with aberration and light time), declination of date; seen from
// latitude 0, longitude 0 (Pluto's parallax is under 0.3").
'use strict';

const Astronomy = require('astronomy-engine');

const instants = ['2027-01-03T00:00:00Z', '2045-07-01T12:00:00Z', '2099-06-30T06:00:00Z', '1886-03-01T18:00:00Z'];
const observer = new Astronomy.Observer(0, 0, 0);
for (const when of instants) {
  const time = Astronomy.MakeTime(new Date(when));
  const eq = Astronomy.Equator(Astronomy.Body.Pluto, time, observer, true, true);
  const gha = (((Astronomy.SiderealTime(time) - eq.ra) * 15) % 360 + 360) % 360;
  console.log(`${when} Pluto GHA ${gha.toFixed(5)} Dec ${eq.dec.toFixed(5)}`);
}
