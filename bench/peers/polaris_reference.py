"""Peer values for the Polaris tables' test (tests/almanac/almanac_tables_test.cpp),
with PyEphem (Debian's python3-ephem): /usr/bin/python3 polaris_reference.py

For each instant (UT), longitude (east positive) and latitude it prints the
local hour angle of Aries (local apparent sidereal time, degrees) and the
airless altitude of Polaris seen from there (pressure 0: no refraction), the
observed altitude Ho a navigator would have from a perfect sight. The test
takes the latitude through the tables from LHA Aries and Ho and compares it
with the latitude given here.
"""

import math

import ephem

CASES = [
    ('2027/01/01 18:00:00', -5.0, 48.4),
    ('2027/01/20 03:10:00', 150.0, 5.0),
    ('2027/02/14 21:30:00', -70.0, 20.0),
    ('2027/03/21 02:00:00', 10.0, 0.0),
    ('2027/04/30 20:45:00', 120.0, 35.0),
    ('2027/06/03 23:15:00', -40.0, 42.5),
    ('2027/06/30 01:00:00', 0.0, 60.0),
    ('2027/07/16 04:20:00', -150.0, 66.0),
    ('2027/08/09 19:55:00', 75.0, 10.0),
    ('2027/09/01 12:00:00', 179.0, 50.0),
    ('2027/09/23 22:40:00', -120.0, 68.0),
    ('2027/10/15 05:05:00', 30.0, 55.0),
    ('2027/11/11 17:30:00', -10.0, 63.0),
    ('2027/12/10 06:00:00', 100.0, 25.0),
    ('2027/12/31 20:00:00', -60.0, 45.0),
]

# Years when Polaris stands farther from the pole (2 deg 51' in 1600,
# 1 deg 13' in 1900, 0 deg 28' in 2100, 1 deg 44' in 2400, 2 deg 17' in 2499).
OTHER_YEARS = [
    ('1600/02/10 04:00:00', 20.0, 10.0),
    ('1600/05/21 22:30:00', -30.0, 40.0),
    ('1600/08/02 01:15:00', 60.0, 55.0),
    ('1600/11/28 19:45:00', -100.0, 66.0),
    ('1700/03/15 03:20:00', 140.0, 20.0),
    ('1700/09/09 23:00:00', -8.0, 62.0),
    ('1900/01/25 18:30:00', 5.0, 30.0),
    ('1900/07/04 02:10:00', -75.0, 68.0),
    ('2100/04/12 21:40:00', 110.0, 45.0),
    ('2100/10/30 05:30:00', -160.0, 5.0),
    ('2400/06/18 00:50:00', 45.0, 50.0),
    ('2400/12/05 17:05:00', -20.0, 64.0),
    ('2499/03/03 20:25:00', 170.0, 0.0),
    ('2499/08/27 03:45:00', -50.0, 58.0),
    ('2499/12/20 06:15:00', 80.0, 35.0),
]


def main():
    polaris = ephem.star('Polaris')
    for when, longitude, latitude in CASES + OTHER_YEARS:
        o = ephem.Observer()
        o.lon, o.lat, o.elevation, o.pressure = str(longitude), str(latitude), 0, 0
        o.date = ephem.Date(when)
        o.epoch = o.date
        polaris.compute(o)
        lha_aries = math.degrees(o.sidereal_time()) % 360.0
        print('{"%s", %.1f, %.1f, %.5f, %.5f},' % (when, longitude, latitude, lha_aries, math.degrees(polaris.alt)))


if __name__ == '__main__':
    main()
