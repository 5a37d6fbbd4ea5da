# Reference places of the planets from PyEphem (Debian's python3-ephem), for
# the planet table of tests/engine/every_planet_peer_test.cpp.
#
# Usage: /usr/bin/python3 planet_places.py
#
# For each planet and instant (UT, as a Julian day) prints the topocentric
# apparent right ascension (hours) and declination (degrees), true equator
# and equinox of date, for an observer at latitude 0, longitude 0, height 0,
# no refraction, and the distance from the Earth (AU).
import math

import ephem

BODIES = [('Mercury', ephem.Mercury), ('Uranus', ephem.Uranus), ('Neptune', ephem.Neptune), ('Pluto', ephem.Pluto)]
INSTANTS = [2415020.5, 2433282.5, 2451545.0, 2461120.0, 2469807.5, 2480000.25, 2487000.75]
DUBLIN_OFFSET = 2415020.0  # PyEphem's dates count days from 1899 December 31.5

for name, make in BODIES:
    for jd in INSTANTS:
        observer = ephem.Observer()
        observer.lat, observer.lon, observer.elevation = '0', '0', 0
        observer.pressure = 0
        observer.date = ephem.Date(jd - DUBLIN_OFFSET)
        observer.epoch = observer.date
        body = make(observer)
        print('    {"%s", %.2f, %.7f, %.6f, %.6f},' % (
            name, jd, math.degrees(body.ra) / 15.0, math.degrees(body.dec), body.earth_distance))
