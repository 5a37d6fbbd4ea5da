#!/usr/bin/python3
"""Figures of the fix's checks made with PyEphem, for tests/engine/fix_checks_test.cpp.

The morning round of pyephem_sights.py (Vega, Arcturus, Altair on
2027-03-16, the ship at anchor at 45.2 N 30.6 W) reduced from a DR 250 NM
due north of the ship (49.366667 N 30.6 W): each sight's intercept is
PyEphem's airless altitude of the star at the ship less the one at the DR,
in minutes of arc (nautical miles), with the azimuth at the DR. And Sirius
written for Arcturus: its altitude at the DR of that round (20 NM on 210
degrees from the ship, as pyephem_sights.py has it) at 07:07 UT, below the
horizon. Run with /usr/bin/python3 (Debian's python3-ephem, installed by
scripts/peers_setup.sh). The position moved on a course and a body's
place are those of pyephem_sights.py.
"""
from pyephem_sights import move, place

SHIP = (45.2, -30.6)
NORTH_DR = (45.2 + 250.0 / 60.0, -30.6)


def main():
    print('DR 250 NM north of the ship: %.6f %.6f' % NORTH_DR)
    for name, when in (('Vega', '2027/03/16 07:05:00'), ('Arcturus', '2027/03/16 07:07:00'),
                       ('Altair', '2027/03/16 07:09:00')):
        ship, _, _ = place(name, when, *SHIP)
        dr, azimuth, _ = place(name, when, *NORTH_DR)
        print('  %-8s intercept %+8.2f NM, Zn at the DR %5.1f' % (name, (ship - dr) * 60.0, azimuth))
    dr_lat, dr_lon = move(SHIP[0], SHIP[1], 210.0, 20.0)
    altitude, _, _ = place('Sirius', '2027/03/16 07:07:00', dr_lat, dr_lon)
    print('Sirius at 07:07 UT from %.6f %.6f: altitude %.3f degrees (%.1f minutes)' %
          (dr_lat, dr_lon, altitude, altitude * 60.0))


if __name__ == '__main__':
    main()
