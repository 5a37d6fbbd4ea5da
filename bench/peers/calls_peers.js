// The peers' side of the per-call benchmark (scripts/bench_calls.sh) in
// node: astronomy-engine and Swiss Ephemeris (npm swisseph, its analytic
// Moshier ephemeris, which covers 1600-2500 without files).
//
//   node calls_peers.js astronomy|swiss INSTANTS RESULTS
//
// The same work as calls_tolmera.cpp with each one's per-call functions:
// astronomy-engine Equator (of date, with aberration, topocentric) and
// Horizon (no refraction); SearchAltitude from 0 h UT for the Sun's centre
// at -0.8333 degrees rising and setting, and at -6 degrees (civil twilight).
// Swiss Ephemeris swe_calc_ut (topocentric, equatorial of date) and
// swe_azalt (true altitude); swe_rise_trans_true_hor for the centre without
// refraction at -0.8333 and -6 degrees. Prints "time WHAT MICROSECONDS" (the
// median of 5 rounds, a call; rising and setting and twilight: a day, both
// events) and writes the results as calls_tolmera does.
'use strict';

const fs = require('fs');
const path = require('path');

const [peer, instantsPath, resultsPath] = process.argv.slice(2);
const cases = fs.readFileSync(instantsPath, 'utf8').trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number));
const out = [];
const J2000 = 2451545.0;
const days = Math.min(cases.length, 500);

function median(calls, round) {
  const times = [];
  for (let r = 0; r < 5; ++r) {
    const start = process.hrtime.bigint();
    round();
    times.push(Number(process.hrtime.bigint() - start) / 1000 / calls);
  }
  times.sort((a, b) => a - b);
  return times[2];
}

function dayStart(jd) { return Math.floor(jd - 0.5) + 0.5; }

let sink = 0;
if (peer === 'astronomy') {
  const A = require('astronomy-engine');
  const bodies = { sun: A.Body.Sun, moon: A.Body.Moon, mars: A.Body.Mars, jupiter: A.Body.Jupiter };
  const observers = cases.map(([, lat, lon]) => new A.Observer(lat, lon, 0));
  const times = cases.map(([jd]) => A.MakeTime(jd - J2000));
  for (const [name, body] of Object.entries(bodies)) {
    const place = (i) => {
      const eq = A.Equator(body, times[i], observers[i], true, true);
      return A.Horizon(times[i], observers[i], eq.ra, eq.dec, null);
    };
    const us = median(cases.length, () => { for (let i = 0; i < cases.length; ++i) sink += place(i).altitude; });
    console.log(`time place_${name} ${us.toFixed(3)}`);
    for (let i = 0; i < cases.length; ++i) {
      const h = place(i);
      out.push(`place ${name} ${i} ${h.altitude.toFixed(7)} ${h.azimuth.toFixed(7)}`);
    }
  }
  const search = (i, direction, altitude) => {
    const t = A.SearchAltitude(A.Body.Sun, observers[i], direction, A.MakeTime(dayStart(cases[i][0]) - J2000), 1, altitude);
    return t === null ? null : t.ut + J2000;
  };
  const rs = median(days, () => { for (let i = 0; i < days; ++i) { search(i, +1, -0.8333); search(i, -1, -0.8333); } });
  console.log(`time riseset_sun ${rs.toFixed(3)}`);
  const tw = median(days, () => { for (let i = 0; i < days; ++i) { search(i, +1, -6); search(i, -1, -6); } });
  console.log(`time twilight_civil ${tw.toFixed(3)}`);
  for (let i = 0; i < days; ++i) {
    for (const [what, dir, alt] of [['rise', +1, -0.8333], ['set', -1, -0.8333], ['civil_begin', +1, -6], ['civil_end', -1, -6]]) {
      const t = search(i, dir, alt);
      if (t !== null) out.push(`${what} ${i} ${t.toFixed(7)}`);
    }
  }
} else {
  const swe = require('swisseph');
  swe.swe_set_ephe_path(path.join(__dirname, 'node_modules', 'swisseph', 'ephe'));
  const bodies = { sun: swe.SE_SUN, moon: swe.SE_MOON, mars: swe.SE_MARS, jupiter: swe.SE_JUPITER };
  const flags = swe.SEFLG_MOSEPH | swe.SEFLG_EQUATORIAL | swe.SEFLG_TOPOCTR;
  const place = (i, body) => {
    const [jd, lat, lon] = cases[i];
    swe.swe_set_topo(lon, lat, 0);
    const q = swe.swe_calc_ut(jd, body, flags);
    const h = swe.swe_azalt(jd, swe.SE_EQU2HOR, lon, lat, 0, 0, 10, q.rectAscension, q.declination, 1);
    // Swiss azimuth from the south through the west; tolmera's from the north through the east.
    return { altitude: h.trueAltitude, azimuth: (h.azimuth + 180) % 360 };
  };
  for (const [name, body] of Object.entries(bodies)) {
    const us = median(cases.length, () => { for (let i = 0; i < cases.length; ++i) sink += place(i, body).altitude; });
    console.log(`time place_${name} ${us.toFixed(3)}`);
    for (let i = 0; i < cases.length; ++i) {
      const h = place(i, body);
      out.push(`place ${name} ${i} ${h.altitude.toFixed(7)} ${h.azimuth.toFixed(7)}`);
    }
  }
  const bits = swe.SE_BIT_DISC_CENTER | swe.SE_BIT_NO_REFRACTION;
  const search = (i, what, altitude) => {
    const [jd, lat, lon] = cases[i];
    const r = swe.swe_rise_trans_true_hor(dayStart(jd), swe.SE_SUN, '', swe.SEFLG_MOSEPH, what | bits, lon, lat, 0, 0, 0,
                                          altitude);
    return r.error ? null : r.transitTime;
  };
  const rs = median(days, () => { for (let i = 0; i < days; ++i) { search(i, swe.SE_CALC_RISE, -0.8333); search(i, swe.SE_CALC_SET, -0.8333); } });
  console.log(`time riseset_sun ${rs.toFixed(3)}`);
  const tw = median(days, () => { for (let i = 0; i < days; ++i) { search(i, swe.SE_CALC_RISE, -6); search(i, swe.SE_CALC_SET, -6); } });
  console.log(`time twilight_civil ${tw.toFixed(3)}`);
  for (let i = 0; i < days; ++i) {
    for (const [what, flag, alt] of [['rise', swe.SE_CALC_RISE, -0.8333], ['set', swe.SE_CALC_SET, -0.8333],
      ['civil_begin', swe.SE_CALC_RISE, -6], ['civil_end', swe.SE_CALC_SET, -6]]) {
      const t = search(i, flag, alt);
      if (t !== null) out.push(`${what} ${i} ${t.toFixed(7)}`);
    }
  }
}
fs.writeFileSync(resultsPath, out.join('\n') + '\n');
if (sink === 12345.678) console.log('');
