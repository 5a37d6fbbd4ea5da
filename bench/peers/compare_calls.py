"""Compares the results of the per-call benchmark (scripts/bench_calls.sh).

Usage: /usr/bin/python3 compare_calls.py TOLMERA PEER NAME PLACE_LIMIT MOON_LIMIT EVENT_LIMIT

Places: the largest difference of the topocentric altitude and of the
azimuth along the sky (times cos altitude), arcseconds, for the Sun, Mars and
Jupiter against PLACE_LIMIT and for the Moon against MOON_LIMIT; events
(rising, setting, civil twilight) found by both, the largest difference in
seconds against EVENT_LIMIT; events within a day of each other only (a
peer's search from 0 h UT may find the next day's where tolmera's day has
none). Prints one line a quantity and "target not met" where a limit is
passed.
"""

import math
import sys


def read(path):
    places, events = {}, {}
    for line in open(path):
        w = line.split()
        if not w:
            continue
        if w[0] == "place":
            places[(w[1], int(w[2]))] = (float(w[3]), float(w[4]))
        else:
            events[(w[0], int(w[1]))] = float(w[2])
    return places, events


def main():
    tolmera, peer = read(sys.argv[1]), read(sys.argv[2])
    name = sys.argv[3]
    place_limit, moon_limit, event_limit = map(float, sys.argv[4:7])
    failed = False
    for body in ("sun", "moon", "mars", "jupiter"):
        worst = 0.0
        for (b, i), (alt, az) in tolmera[0].items():
            if b != body or (b, i) not in peer[0]:
                continue
            palt, paz = peer[0][(b, i)]
            d_az = (az - paz + 180.0) % 360.0 - 180.0
            worst = max(worst, abs(alt - palt) * 3600.0, abs(d_az) * math.cos(math.radians(alt)) * 3600.0)
        limit = moon_limit if body == "moon" else place_limit
        note = "" if worst <= limit else "   target not met"
        failed |= worst > limit
        print("  %-14s %-8s largest difference %8.2f\" (limit %g\")%s" % (name, body, worst, limit, note))
    for what in ("rise", "set", "civil_begin", "civil_end"):
        worst, count = 0.0, 0
        for (w, i), t in tolmera[1].items():
            if w != what or (w, i) not in peer[1]:
                continue
            d = abs(t - peer[1][(w, i)]) * 86400.0
            if d > 43200.0:
                continue
            worst = max(worst, d)
            count += 1
        note = "" if worst <= event_limit else "   target not met"
        failed |= worst > event_limit
        print("  %-14s %-11s %4d compared, largest difference %6.1f s (limit %g s)%s" %
              (name, what, count, worst, event_limit, note))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
