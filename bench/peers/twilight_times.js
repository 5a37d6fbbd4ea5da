// Reference twilight times from astronomy-engine (npm), for the twilight
// table of tests/engine/twilight_peer_test.cpp.
//
// Usage: node twilight_times.js
//
// For each case (latitude, longitude east positive, degrees; the local day
// starting at 0 h of the date in zone ZONE hours east) prints the Julian days
// UT at which SearchAltitude finds the Sun's centre crossing -6 and -12
// degrees upward and downward within that day (no refraction), or 0 when it
// finds none.
'use strict';

const Astronomy = require('astronomy-engine');

const cases = [
  // lat, lon, zone, year, month, day
  [0, 0, 0, 2026, 3, 20], [0, -150, -10, 2026, 12, 21],
  [30, 31.2, 2, 2026, 6, 21], [-33.9, 151.2, 10, 2026, 6, 21],
  [48.4, -4.5, 1, 2026, 3, 20], [48.4, -4.5, 1, 2026, 6, 21], [48.4, -4.5, 1, 2026, 12, 21],
  [55, 12, 1, 2026, 5, 15], [60, 25, 2, 2026, 6, 21], [60, 25, 2, 2026, 12, 21],
  [-60, -65, -4, 2026, 9, 1], [65, -18, 0, 2026, 4, 10], [65, -18, 0, 2026, 6, 1],
  [70, 19, 1, 2026, 1, 15], [70, 19, 1, 2026, 3, 1], [70, 19, 1, 2026, 6, 21], [70, 19, 1, 2026, 12, 21],
  [-70, 0, 0, 2026, 12, 21], [-70, 0, 0, 2026, 6, 21], [52, 0, 0, 1950, 8, 15], [40, -74, -5, 2080, 2, 29],
  // beyond 70 degrees, for the day without civil twilight
  [78, 15, 1, 2026, 12, 21],
];

function search(observer, direction, start, altitude) {
  const t = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, start, 1.0, altitude);
  if (t === null || t.ut >= start.ut + 1.0) return 0;
  return t.ut + 2451545.0;
}

for (const [lat, lon, zone, year, month, day] of cases) {
  const observer = new Astronomy.Observer(lat, lon, 0);
  const midnight = Date.UTC(year, month - 1, day) / 86400000 + 2440587.5 - zone / 24;
  const start = Astronomy.MakeTime(midnight - 2451545.0);
  const times = [
    search(observer, +1, start, -6), search(observer, -1, start, -6),
    search(observer, +1, start, -12), search(observer, -1, start, -12),
  ];
  console.log(`    {${lat}, ${lon}, ${midnight.toFixed(6)}, ${times.map((x) => x.toFixed(6)).join(', ')}},`);
}
