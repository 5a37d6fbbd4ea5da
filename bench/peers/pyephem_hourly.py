"""The almanac's hourly values with PyEphem (Debian's python3-ephem), for the
almanac benchmark (scripts/bench_almanac.sh).

Usage: /usr/bin/python3 pyephem_hourly.py YEAR MONTH DAY DAYS [CSV]

For every hour of DAYS days from YEAR-MONTH-DAY 0h UT: GHA of Aries (the
apparent sidereal time at Greenwich), GHA and declination of the Sun, the
Moon, Venus, Mars, Jupiter, Saturn, Mercury, Uranus, Neptune and Pluto
(geocentric apparent places of date),
the Moon's horizontal parallax and each planet's magnitude: the values of
tolmera almanac --format csv --table hourly. Prints "seconds S", the time of
the work and the CSV text alone; with CSV, writes the table there.
"""

import datetime
import math
import sys
import time

import ephem

EARTH_RADIUS_KM = 6378.14
KM_PER_AU = 149597870.7


def main():
    year, month, day, days = (int(a) for a in sys.argv[1:5])
    csv_path = sys.argv[5] if len(sys.argv) > 5 else None
    start = time.perf_counter()
    greenwich = ephem.Observer()
    greenwich.lon = '0'
    greenwich.lat = '0'
    greenwich.pressure = 0
    bodies = [('Sun', ephem.Sun()), ('Moon', ephem.Moon()), ('Venus', ephem.Venus()),
              ('Mars', ephem.Mars()), ('Jupiter', ephem.Jupiter()), ('Saturn', ephem.Saturn()),
              ('Mercury', ephem.Mercury()), ('Uranus', ephem.Uranus()), ('Neptune', ephem.Neptune()),
              ('Pluto', ephem.Pluto())]
    first = datetime.datetime(year, month, day)
    rows = ['utc,body,gha_deg,dec_deg,hp_arcmin,magnitude']
    for h in range(days * 24):
        instant = first + datetime.timedelta(hours=h)
        utc = instant.strftime('%Y-%m-%dT%H:%M:%SZ')
        greenwich.date = ephem.Date(instant)
        aries = math.degrees(greenwich.sidereal_time())
        rows.append('%s,Aries,%.5f,,,' % (utc, aries % 360))
        for name, body in bodies:
            # Without an observer: the geocentric apparent place of date.
            body.compute(greenwich.date, epoch=greenwich.date)
            gha = (aries - math.degrees(body.g_ra)) % 360
            hp = ''
            magnitude = ''
            if name == 'Moon':
                hp = '%.2f' % (math.degrees(math.asin(EARTH_RADIUS_KM / (body.earth_distance * KM_PER_AU))) * 60)
            elif name != 'Sun':
                magnitude = '%.2f' % body.mag
            rows.append('%s,%s,%.5f,%.5f,%s,%s' % (utc, name, gha, math.degrees(body.g_dec), hp, magnitude))
    text = '\n'.join(rows) + '\n'
    print('seconds %.6f' % (time.perf_counter() - start))
    if csv_path:
        with open(csv_path, 'w') as f:
            f.write(text)


if __name__ == '__main__':
    main()
