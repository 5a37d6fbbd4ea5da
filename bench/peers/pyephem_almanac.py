"""The daily summary's work with PyEphem (Debian's python3-ephem).

Usage: /usr/bin/python3 pyephem_almanac.py LAT LON ZONE YEAR MONTH DAY DAYS [EVENTS]

For DAYS consecutive days from YEAR-MONTH-DAY at latitude LAT, longitude LON
(degrees, east positive), zone ZONE (hours, east positive): the next rising,
transit and setting after local midnight of the Sun, the Moon, Venus, Mars,
Jupiter and Saturn, and the four principal phases that follow the instant
(12 h UT) less 7 days. The standard altitudes are tolmera's: the centre at
-0.8333 deg for the Sun and -0.5667 deg for the planets; for the Moon the
geocentric 0.7275 parallax - 0.5667 deg, which is -0.2725 parallax - 0.5667 deg
for the topocentric place that PyEphem uses. No refraction (pressure 0).
Prints "seconds S", the time of the work alone; with EVENTS, writes the
results there (Julian days UT) in the format of peers_tolmera.
"""

import math
import sys
import time

import ephem

DUBLIN_OFFSET = 2415020.0  # ephem.Date 0 is JD 2415020.0
SUN_H0 = -0.8333
PLANET_H0 = -0.5667
MOON_RADIUS_RATIO = 0.2725


def main():
    lat, lon, zone = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
    year, month, day, days = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
    events_path = sys.argv[8] if len(sys.argv) > 8 else None

    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = 0
    observer.pressure = 0
    bodies = [("sun", ephem.Sun(), SUN_H0), ("moon", ephem.Moon(), None),
              ("venus", ephem.Venus(), PLANET_H0), ("mars", ephem.Mars(), PLANET_H0),
              ("jupiter", ephem.Jupiter(), PLANET_H0), ("saturn", ephem.Saturn(), PLANET_H0)]
    phase_searches = [(0, ephem.next_new_moon), (1, ephem.next_first_quarter_moon),
                      (2, ephem.next_full_moon), (3, ephem.next_last_quarter_moon)]
    first_midnight = float(ephem.Date((year, month, day))) - zone / 24.0

    results = []
    start = time.perf_counter()
    for i in range(days):
        base = first_midnight + i
        instant = base + zone / 24.0 + 0.5
        day_events = []
        for name, body, h0 in bodies:
            if h0 is None:
                body.compute(ephem.Date(instant))
                parallax = math.degrees(math.asin(ephem.earth_radius / (body.earth_distance * ephem.meters_per_au)))
                h0 = -MOON_RADIUS_RATIO * parallax + PLANET_H0
            observer.horizon = str(h0)
            observer.date = ephem.Date(base)
            found = []
            searches = (lambda b: observer.next_rising(b, use_center=True), observer.next_transit,
                        lambda b: observer.next_setting(b, use_center=True))
            for search in searches:
                try:
                    found.append(float(search(body)))
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    found.append(None)
            status = 0 if None not in found else 1
            day_events.append((name, status, found))
        phases = sorted((float(search(ephem.Date(instant - 7.0))), p) for p, search in phase_searches)
        results.append((base, day_events, phases))
    seconds = time.perf_counter() - start
    print("seconds %.6f" % seconds)

    if events_path:
        with open(events_path, "w") as out:
            for base, day_events, phases in results:
                line = "day %.6f" % (base + DUBLIN_OFFSET)
                for name, status, found in day_events:
                    line += " %s %d" % (name, status)
                    line += "".join(" %.6f" % (t + DUBLIN_OFFSET if t is not None else 0.0) for t in found)
                for t, p in phases:
                    line += " phase %d %.6f" % (p, t + DUBLIN_OFFSET)
                out.write(line + "\n")


main()
