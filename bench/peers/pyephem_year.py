"""The hourly almanac (workload a of scripts/bench_year.sh) with PyEphem.

Usage: /usr/bin/python3 pyephem_year.py LAT LON ZONE YEAR DAYS [PLACES EVENTS]

Every hour of DAYS days from YEAR January 1, 0 h UT: the apparent geocentric
Greenwich hour angle and declination (true equator and equinox of date) of
the Sun, the Moon, Venus, Mars, Jupiter and Saturn; for each local day at
latitude LAT, longitude LON (degrees, east positive), zone ZONE (hours): the
Sun's and the Moon's next rising, transit and setting from local midnight
with tolmera's standard altitudes (as pyephem_almanac.py); and the principal
phases of the Moon of those days. Prints "seconds S", the work alone; with
the files, writes the places ("body gha dec", degrees) and the events.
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
    year, days = int(sys.argv[4]), int(sys.argv[5])
    places_path = sys.argv[6] if len(sys.argv) > 7 else None
    events_path = sys.argv[7] if len(sys.argv) > 7 else None

    names = ["sun", "moon", "venus", "mars", "jupiter", "saturn"]
    bodies = [ephem.Sun(), ephem.Moon(), ephem.Venus(), ephem.Mars(), ephem.Jupiter(), ephem.Saturn()]
    greenwich = ephem.Observer()
    greenwich.lat = "0"
    greenwich.lon = "0"
    greenwich.pressure = 0
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = 0
    observer.pressure = 0
    first = float(ephem.Date((year, 1, 1)))

    places = []
    results = []
    start = time.perf_counter()
    for h in range(days * 24):
        date = ephem.Date(first + h / 24.0)
        greenwich.date = date
        gast = float(greenwich.sidereal_time())
        for body in bodies:
            body.compute(date)
            places.append((gast - float(body.ra), float(body.dec)))
    for d in range(days):
        base = first + d - zone / 24.0
        day_events = []
        for name, body, h0 in (("sun", ephem.Sun(), SUN_H0), ("moon", ephem.Moon(), None)):
            if h0 is None:
                body.compute(ephem.Date(first + d + 0.5))
                parallax = math.degrees(math.asin(ephem.earth_radius / (body.earth_distance * ephem.meters_per_au)))
                h0 = -MOON_RADIUS_RATIO * parallax + PLANET_H0
            observer.horizon = str(h0)
            observer.date = ephem.Date(base)
            found = []
            for search in (lambda b: observer.next_rising(b, use_center=True), observer.next_transit,
                           lambda b: observer.next_setting(b, use_center=True)):
                try:
                    t = float(search(body))
                    found.append(t if t < base + 1.0 else None)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    found.append(None)
            day_events.append((name, 0, found))
        results.append((base, day_events))
    phases = []
    for p, search in ((0, ephem.next_new_moon), (1, ephem.next_first_quarter_moon),
                      (2, ephem.next_full_moon), (3, ephem.next_last_quarter_moon)):
        t = float(search(ephem.Date(first)))
        while t < first + days:
            phases.append((t, p))
            t = float(search(ephem.Date(t + 1.0)))
    seconds = time.perf_counter() - start
    print("seconds %.6f" % seconds)

    if places_path:
        with open(places_path, "w") as out:
            for i, (gha, dec) in enumerate(places):
                out.write("%s %.9f %.9f\n" % (names[i % 6], math.degrees(gha) % 360.0, math.degrees(dec)))
        with open(events_path, "w") as out:
            for i, (base, day_events) in enumerate(results):
                line = "day %.6f" % (base + DUBLIN_OFFSET)
                for name, status, found in day_events:
                    line += " %s %d" % (name, status)
                    line += "".join(" %.6f" % (t + DUBLIN_OFFSET if t is not None else 0.0) for t in found)
                if i == len(results) - 1:
                    for t, p in sorted(phases):
                        line += " phase %d %.6f" % (p, t + DUBLIN_OFFSET)
                out.write(line + "\n")


main()
