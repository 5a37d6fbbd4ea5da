"""Every rising, setting and transit of each local day with PyEphem.

Usage: /usr/bin/python3 pyephem_rise_set.py LAT LON ZONE YEAR MONTH DAY DAYS

For DAYS consecutive local days from YEAR-MONTH-DAY at latitude LAT,
longitude LON (degrees, east positive), zone ZONE (hours, east positive):
one JSON object a day in the format of `peers_tolmera riseset`, with every
rising, setting and upper transit of the Sun, the Moon, Venus, Mars, Jupiter
and Saturn that falls within the local day (Julian days UT), and the state
of a day without crossings ("status" 1 above the horizon all day, 2 below,
from the altitude at the middle of the day). The standard altitudes are
tolmera's, with no refraction (pressure 0): the centre at -0.8333 deg for the
Sun and -0.5667 deg for the planets; for the Moon tolmera's geocentric
0.7275 parallax - 0.5667 deg, which is the topocentric upper limb at
-0.5667 deg (the topocentric centre lies a parallax below the geocentric one,
and the Moon's radius is 0.2725 of the Earth's), at every instant.
"""

import json
import math
import sys

import ephem

DUBLIN_OFFSET = 2415020.0  # ephem.Date 0 is JD 2415020.0
SUN_H0 = "-0.8333"
PLANET_H0 = "-0.5667"
STEP_PAST = 1.0 / 1440.0  # a minute past an event before the next search


def events_in_day(search, base):
    """Every event of one kind in [base, base + 1), by repeated next_ searches."""
    found = []
    start = base
    while True:
        try:
            t = float(search(start))
        except (ephem.AlwaysUpError, ephem.NeverUpError, ephem.CircumpolarError):
            # No event near this start; step on an hour and try again.
            start += 1.0 / 24.0
            if start >= base + 1.0:
                return found
            continue
        if t >= base + 1.0:
            return found
        if t >= base and (not found or t - found[-1] > STEP_PAST):
            found.append(t)
        start = t + STEP_PAST


def main():
    lat, lon, zone = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
    year, month, day, days = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = 0
    observer.pressure = 0
    bodies = [("sun", ephem.Sun(), SUN_H0, True), ("moon", ephem.Moon(), PLANET_H0, False),
              ("venus", ephem.Venus(), PLANET_H0, True), ("mars", ephem.Mars(), PLANET_H0, True),
              ("jupiter", ephem.Jupiter(), PLANET_H0, True), ("saturn", ephem.Saturn(), PLANET_H0, True)]
    first_midnight = float(ephem.Date((year, month, day))) - zone / 24.0
    for i in range(days):
        base = first_midnight + i
        out = {"lat": lat}
        for name, body, h0, centre in bodies:
            observer.horizon = h0

            def rising(t, body=body, centre=centre):
                observer.date = ephem.Date(t)
                return observer.next_rising(body, use_center=centre)

            def setting(t, body=body, centre=centre):
                observer.date = ephem.Date(t)
                return observer.next_setting(body, use_center=centre)

            def transit(t, body=body):
                observer.date = ephem.Date(t)
                return observer.next_transit(body)

            rises = events_in_day(rising, base)
            sets = events_in_day(setting, base)
            transits = events_in_day(transit, base)
            status = 0
            if not rises and not sets:
                observer.date = ephem.Date(base + 0.5)
                body.compute(observer)
                limb = 0.0 if centre else body.radius
                status = 1 if float(body.alt) + limb >= math.radians(float(h0)) else 2
            out[name] = {"status": status, "rise": [t + DUBLIN_OFFSET for t in rises],
                         "set": [t + DUBLIN_OFFSET for t in sets],
                         "transit": [t + DUBLIN_OFFSET for t in transits]}
        out["base"] = base + DUBLIN_OFFSET
        print(json.dumps(out))


main()
