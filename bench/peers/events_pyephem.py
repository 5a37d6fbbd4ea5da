"""The almanac's events table with PyEphem, for the almanac benchmark
(scripts/bench_almanac.sh).

Usage: /usr/bin/python3 events_pyephem.py YEAR MONTH DAY DAYS [EVENTS]

As events_peers.js: for each UT day and each of the 31 standard latitudes on
the Greenwich meridian, the first sunrise and sunset (the Sun's centre at
-0:50, pressure 0), civil and nautical twilight (-6 and -12 degrees) and
moonrise and moonset (the upper limb, horizon 0 with PyEphem's refraction at
1010 mbar) within the day, searched from 0 h UT. The Moon only from 58 S to
58 N: PyEphem 4.1.4's next_rising does not return for the Moon near the
limit of circumpolarity (at 64 N on 2027 January 7 it loops without end). Prints "seconds S", the work
alone; with EVENTS, writes lines "MMDD LATITUDE EVENT hh:mm:ss".
"""

import datetime
import sys
import time

import ephem

LATITUDES = [72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30, 20, 10, 0, -10, -20, -30, -35, -40,
             -45, -50, -52, -54, -56, -58, -60]
MOON_LATITUDE_LIMIT = 58
SUN = [("sunrise", "sunset", "-0:50"), ("civil_begin", "civil_end", "-6"), ("nautical_begin", "nautical_end", "-12")]


def main():
    year, month, day, days = (int(a) for a in sys.argv[1:5])
    path = sys.argv[5] if len(sys.argv) > 5 else None
    sun, moon = ephem.Sun(), ephem.Moon()
    observers = {}
    for lat in LATITUDES:
        o = ephem.Observer()
        o.lat, o.lon, o.elevation = str(lat), "0", 0
        observers[lat] = o
    out = []
    start = time.perf_counter()
    first = datetime.date(year, month, day)
    for d in range(days):
        date = first + datetime.timedelta(days=d)
        d0 = ephem.Date(date)
        mmdd = "%02d%02d" % (date.month, date.day)
        for lat in LATITUDES:
            o = observers[lat]
            found = []

            def search(body, rising, horizon, center, pressure):
                o.date, o.horizon, o.pressure = d0, horizon, pressure
                try:
                    return (o.next_rising if rising else o.next_setting)(body, use_center=center)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    return None

            for rise, sett, horizon in SUN:
                found.append((rise, search(sun, True, horizon, True, 0)))
                found.append((sett, search(sun, False, horizon, True, 0)))
            if abs(lat) <= MOON_LATITUDE_LIMIT:
                found.append(("moonrise", search(moon, True, "0", False, 1010)))
                found.append(("moonset", search(moon, False, "0", False, 1010)))
            for name, t in found:
                if t is None or not (d0 <= t < d0 + 1):
                    continue
                s = min(86399, round((float(t) - float(d0)) * 86400))
                out.append("%s %d %s %02d:%02d:%02d" % (mmdd, lat, name, s // 3600, s // 60 % 60, s % 60))
    print("seconds %.6f" % (time.perf_counter() - start))
    if path:
        with open(path, "w") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
