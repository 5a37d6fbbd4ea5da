"""PyEphem's side of the per-call benchmark (scripts/bench_calls.sh).

Usage: /usr/bin/python3 calls_pyephem.py INSTANTS RESULTS

The same work as calls_tolmera.cpp with PyEphem's per-call functions:
body.compute(observer) (topocentric apparent place, altitude and azimuth;
pressure 0, no refraction); observer.next_rising / next_setting from 0 h UT
of the date with the Sun's centre at -0:50 (use_center), and at -6 degrees
for civil twilight. Prints "time WHAT MICROSECONDS" (the median of 5 rounds,
a call; rising and setting and twilight: a day, both events) and writes the
results as calls_tolmera does.
"""

import math
import statistics
import sys
import time

import ephem

DUBLIN = 2415020.0


def main():
    cases = [tuple(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
    out = []
    observers = []
    for jd, lat, lon in cases:
        o = ephem.Observer()
        o.lat = str(lat)
        o.lon = str(lon)
        o.elevation = 0
        o.pressure = 0
        o.date = ephem.Date(jd - DUBLIN)
        observers.append(o)

    def median(calls, work):
        times = []
        for _ in range(5):
            start = time.perf_counter()
            work()
            times.append((time.perf_counter() - start) * 1e6 / calls)
        return statistics.median(times)

    bodies = [("sun", ephem.Sun()), ("moon", ephem.Moon()), ("mars", ephem.Mars()), ("jupiter", ephem.Jupiter())]
    for name, body in bodies:
        # PyEphem computes when a value is read: the altitude and azimuth
        # are read in the round.
        def work():
            for o in observers:
                body.compute(o)
                body.alt, body.az
        print("time place_%s %.3f" % (name, median(len(cases), work)))
        for i, o in enumerate(observers):
            body.compute(o)
            out.append("place %s %d %.7f %.7f" % (name, i, math.degrees(body.alt), math.degrees(body.az)))

    days = min(len(cases), 500)
    sun = ephem.Sun()

    def search(i, rising, horizon):
        o = observers[i]
        saved = o.date
        o.date = ephem.Date(math.floor(cases[i][0] - 0.5) + 0.5 - DUBLIN)
        o.horizon = horizon
        try:
            t = (o.next_rising if rising else o.next_setting)(sun, use_center=True)
            result = float(t) + DUBLIN
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            result = None
        o.date = saved
        return result

    def both(horizon):
        def work():
            for i in range(days):
                search(i, True, horizon)
                search(i, False, horizon)
        return work

    print("time riseset_sun %.3f" % median(days, both("-0:50")))
    print("time twilight_civil %.3f" % median(days, both("-6")))
    for i in range(days):
        for what, rising, horizon in (("rise", True, "-0:50"), ("set", False, "-0:50"),
                                      ("civil_begin", True, "-6"), ("civil_end", False, "-6")):
            t = search(i, rising, horizon)
            if t is not None:
                out.append("%s %d %.7f" % (what, i, t))
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
