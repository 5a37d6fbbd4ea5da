"""Apparent places of the navigational stars with PyEphem (Debian's python3-ephem).

Usage: /usr/bin/python3 pyephem_stars.py SDATA.DAT YEAR [YEAR...]

For each YEAR, at 0 h UT of January 1 of that year, every star of the file
(38-byte records: name 10 bytes, right ascension and declination at J2000.0
as little-endian doubles in radians, magnitude, then the proper motions as
floats: arcseconds a year of the right ascension itself and of the
declination) reduced by PyEphem to its apparent geocentric place of date
(precession, proper motion, nutation, annual aberration). Prints one line
a star: "YEAR NAME SHA DEC", SHA (360 deg - apparent right ascension) and
declination in degrees to 1e-6.

PyEphem takes the proper motion in right ascension as milliarcseconds a year
along the great circle (times cos dec), so the file's rate is multiplied by
cos dec before it is given.
"""

import math
import struct
import sys

import ephem


def read_stars(path):
    data = open(path, "rb").read()
    stars = []
    for i in range(len(data) // 38):
        rec = data[38 * i:38 * (i + 1)]
        name = rec[:10].decode("cp437")
        ra, dec, mag, pm_ra, pm_dec = struct.unpack("<ddfff", rec[10:])
        stars.append((name, ra, dec, mag, pm_ra, pm_dec))
    return stars


def main():
    stars = read_stars(sys.argv[1])
    for year in (int(y) for y in sys.argv[2:]):
        when = ephem.Date("%d/1/1 00:00:00" % year)
        for name, ra, dec, mag, pm_ra, pm_dec in stars:
            body = ephem.FixedBody()
            body._ra = ra
            body._dec = dec
            body._epoch = ephem.J2000
            body._pmra = pm_ra * math.cos(dec) * 1000.0
            body._pmdec = pm_dec * 1000.0
            body.compute(when, epoch=when)
            sha = (360.0 - math.degrees(float(body.ra))) % 360.0
            print("%d %s %.6f %.6f" % (year, name.replace(" ", "_"), sha, math.degrees(float(body.dec))))


if __name__ == "__main__":
    main()
