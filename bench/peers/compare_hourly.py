"""Compares two hourly almanac tables (CSV with utc, body, gha_deg, dec_deg and
optionally hp_arcmin, magnitude columns): for each body the largest and the
RMS difference of GHA and Dec in arcseconds, of HP in 0.01', of magnitude.

Usage: /usr/bin/python3 compare_hourly.py REFERENCE.csv OTHER.csv [LIMIT MOON_LIMIT]

With the limits (arcseconds): GHA and Dec of the Sun and the planets within
LIMIT, of the Moon and Pluto (whose theories differ most between the
programs) within MOON_LIMIT; "target not met" on each line beyond, and exit
status 1. HP and magnitudes are shown, not checked (the programs' models of
the magnitude differ by design).
"""

import csv
import math
import sys


def rows(path):
    with open(path) as f:
        return {(r['utc'], r['body']): r for r in csv.DictReader(f)}


def main():
    a, b = rows(sys.argv[1]), rows(sys.argv[2])
    stats = {}
    for key, ra in a.items():
        rb = b.get(key)
        if rb is None:
            continue
        body = key[1]
        for column, scale, wrap in (('gha_deg', 3600, True), ('dec_deg', 3600, False),
                                    ('hp_arcmin', 100, False), ('magnitude', 1, False)):
            if not ra.get(column) or not rb.get(column):
                continue
            d = float(ra[column]) - float(rb[column])
            if wrap:
                d = (d + 180) % 360 - 180
            s = stats.setdefault((body, column), [0.0, 0.0, 0])
            s[0] = max(s[0], abs(d) * scale)
            s[1] += (d * scale) ** 2
            s[2] += 1
    common = len(set(a) & set(b))
    print('rows in common: %d of %d' % (common, len(a)))
    limits = [float(x) for x in sys.argv[3:5]]
    failed = False
    for (body, column), (largest, squares, n) in sorted(stats.items()):
        unit = {'gha_deg': '"', 'dec_deg': '"', 'hp_arcmin': " x 0.01'", 'magnitude': ' mag'}[column]
        note = ''
        if limits and column in ('gha_deg', 'dec_deg'):
            limit = limits[1] if body in ('Moon', 'Pluto') else limits[0]
            if largest > limit:
                note = '   target not met (limit %g")' % limit
                failed = True
        print('  %-8s %-10s largest %8.3f%s  RMS %8.3f%s%s' % (body, column, largest, unit,
                                                           math.sqrt(squares / n), unit, note))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
