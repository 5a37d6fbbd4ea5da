"""Compares two events tables of lines "MMDD LATITUDE EVENT hh:mm:ss" (a peer's
first time of each event in the day against tolmera's first), for the almanac
benchmark (scripts/bench_almanac.sh).

Usage: /usr/bin/python3 compare_events_table.py TOLMERA PEER NAME LIMIT

Prints how many of tolmera's events the peer has, the largest and the RMS
difference (seconds) by kind, and "target not met" where the largest passes
LIMIT seconds. Exit status 1 then. A pair beyond the limit with one of its
times within the limit of midnight is an event at the day's edge (one
program puts it at the end of the day, the other finds the next at the
start): counted apart, not compared.
"""

import math
import sys


def read(path):
    first = {}
    for line in open(path):
        w = line.split()
        if len(w) != 4 or ":" not in w[3]:
            continue
        h, m, s = map(int, w[3].split(":"))
        first.setdefault((w[0], w[1], w[2]), h * 3600 + m * 60 + s)
    return first


def main():
    tolmera, peer = read(sys.argv[1]), read(sys.argv[2])
    name, limit = sys.argv[3], float(sys.argv[4])
    kinds = {}
    missing = 0
    edges = 0
    for key, t in tolmera.items():
        if key not in peer:
            missing += 1
            continue
        k = kinds.setdefault("moon" if key[2].startswith("moon") else "sun", [0.0, 0.0, 0])
        d = abs(t - peer[key])
        if d > limit and (min(t, peer[key]) < limit or max(t, peer[key]) > 86400 - limit):
            edges += 1
            continue
        k[0] = max(k[0], d)
        k[1] += d * d
        k[2] += 1
    failed = False
    print("  %-16s %d of tolmera's %d events found by the peer too (%d at the day's edge)" %
          (name, len(tolmera) - missing, len(tolmera), edges))
    for kind, (largest, squares, n) in sorted(kinds.items()):
        note = "" if largest <= limit else "   target not met"
        failed |= largest > limit
        print("  %-16s %-4s largest %6.0f s, RMS %5.1f s (limit %g s)%s" %
              (name, kind, largest, math.sqrt(squares / n), limit, note))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
