"""The Polaris tables of a year against PyEphem over many sights:
/usr/bin/python3 polaris_tables_check.py TABLES.csv YEAR [COUNT]

TABLES.csv is `tolmera almanac --table polaris --year YEAR --format csv`.
For COUNT random instants of the year (seed 27), longitudes and latitudes
0 to 68 N, PyEphem (Debian's python3-ephem) gives LHA Aries and the airless
altitude Ho of Polaris; the latitude is taken through the tables as the
page's rule says (a0 between the whole degrees of LHA Aries, a1 between the
latitudes in the column of LHA Aries, a2 of the month in that column), once
with the CSV's values and once with them rounded to 0.1' as the page prints
them. Prints the largest and the RMS difference from the true latitude,
and the largest in bands of latitude.
"""

import csv
import math
import random
import sys

import ephem


def read_tables(path):
    a0, a1, a2 = {}, {}, {}
    with open(path) as f:
        for row in csv.DictReader(f):
            lha, value = int(row['lha_aries_deg']), float(row['correction_deg'])
            if row['part'] == 'a0':
                a0[lha] = value
            elif row['part'] == 'a1':
                a1[(lha, int(row['argument']))] = value
            elif row['part'] == 'a2':
                a2[(lha, int(row['argument']))] = value
    return a0, a1, a2


def latitude(tables, lha, ho, month, dr, rounded):
    a0, a1, a2 = tables
    r = (lambda v: round(v * 600.0) / 600.0) if rounded else (lambda v: v)
    whole = int(math.floor(lha)) % 360
    f = lha - math.floor(lha)
    v0 = r(a0[whole]) + f * (r(a0[(whole + 1) % 360]) - r(a0[whole]))
    column = whole // 10 * 10
    lats = sorted({k[1] for k in a1 if k[0] == column})
    k = 0
    while k + 2 < len(lats) and dr > lats[k + 1]:
        k += 1
    g = (dr - lats[k]) / (lats[k + 1] - lats[k])
    v1 = r(a1[(column, lats[k])]) + g * (r(a1[(column, lats[k + 1])]) - r(a1[(column, lats[k])]))
    v2 = r(a2[(column, month)])
    return ho - 1.0 + v0 + v1 + v2


def main():
    path, year = sys.argv[1], int(sys.argv[2])
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    tables = read_tables(path)
    polaris = ephem.star('Polaris')
    rng = random.Random(27)
    start = ephem.Date('%d/01/01' % year)
    end = ephem.Date('%d/01/01' % (year + 1))
    results = {False: [], True: []}
    for _ in range(count):
        o = ephem.Observer()
        lat = rng.uniform(0.0, 68.0)
        o.lat, o.lon, o.elevation, o.pressure = str(lat), str(rng.uniform(-180.0, 180.0)), 0, 0
        o.date = ephem.Date(start + rng.random() * (end - start))
        o.epoch = o.date
        polaris.compute(o)
        lha = math.degrees(o.sidereal_time()) % 360.0
        month = o.date.datetime().month
        for rounded in (False, True):
            found = latitude(tables, lha, math.degrees(polaris.alt), month, lat, rounded)
            results[rounded].append(((found - lat) * 60.0, lat))
    for rounded in (False, True):
        d = [x for x, _ in results[rounded]]
        bands = ', '.join('%d-%d N %.3f\'' % (lo, hi, max(abs(x) for x, lat in results[rounded] if lo <= lat < hi))
                          for lo, hi in ((0, 30), (30, 50), (50, 60), (60, 68)))
        print('%s: %d sights, largest %.3f\', rms %.3f\'; largest by latitude %s' % (
            'rounded to 0.1\' as printed' if rounded else 'CSV values', len(d), max(abs(x) for x in d),
            math.sqrt(sum(x * x for x in d) / len(d)), bands))


if __name__ == '__main__':
    main()
