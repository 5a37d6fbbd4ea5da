#!/usr/bin/python3
"""Sextant sights made with PyEphem for a known position, for the fix tests.

For each round, the ship is at a known position at the time of the last
sight and runs on a course at a speed (0 at anchor); at each sight's time it
is that position run back (mid-latitude rule). PyEphem gives the body's
apparent topocentric altitude of the centre there, without refraction
(pressure 0, sea level). The sight the navigator would read follows from
the rules of the nautical almanac: the limb by the semidiameter (the Moon's
topocentric one), the refraction by Bennett's formula for 10 C and 1010 hPa,
the dip 1.776' x sqrt(eye in metres) and the index correction (+1.5' on
every sight, added to Hs). The DR is 20 NM from the known position on 210
degrees; the independent intercept of each sight is the PyEphem altitude at
the known position less the one at the DR (each at the sight's time), in
minutes of arc.

Prints the sight log of each round and the expected intercepts, as written
into tests/almanac/fix_peer_test.cpp. Run with /usr/bin/python3 (Debian's
python3-ephem, installed by scripts/peers_setup.sh).
"""
import math

import ephem

EYE_M = 3.0
INDEX_MIN = 1.5
MOON_RADIUS_KM = 1737.4
EARTH_RADIUS_KM = 6378.14
AU_KM = 149597870.7
DR_DISTANCE_NM = 20.0
DR_BEARING_DEG = 210.0


def move(lat, lon, course_deg, distance_nm):
    """Mid-latitude rule, degrees, longitude east positive."""
    dlat = distance_nm * math.cos(math.radians(course_deg)) / 60.0
    mid = lat + dlat / 2.0
    lon = lon + distance_nm * math.sin(math.radians(course_deg)) / (60.0 * math.cos(math.radians(mid)))
    return lat + dlat, lon


def body_of(name):
    if name == 'Sun':
        return ephem.Sun()
    if name == 'Moon':
        return ephem.Moon()
    if name in ('Venus', 'Mars', 'Jupiter', 'Saturn'):
        return getattr(ephem, name)()
    return ephem.star(name)


def place(name, when, lat, lon):
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = 0.0
    observer.pressure = 0.0
    observer.date = ephem.Date(when)
    body = body_of(name)
    body.compute(observer)
    altitude = math.degrees(float(body.alt))
    semidiameter = 0.0
    if name == 'Sun':
        semidiameter = math.degrees(float(body.radius))
    elif name == 'Moon':
        # Topocentric: the geocentric distance less the observer's part of it
        # along the line of sight.
        distance = float(body.earth_distance) * AU_KM - EARTH_RADIUS_KM * math.sin(math.radians(altitude))
        semidiameter = math.degrees(math.asin(MOON_RADIUS_KM / distance))
    return altitude, math.degrees(float(body.az)), semidiameter


def bennett_minutes(apparent_deg):
    return 1.0 / math.tan(math.radians(apparent_deg + 7.31 / (apparent_deg + 4.4)))


def sextant_altitude(altitude, semidiameter, limb):
    """Hs in degrees from the airless centre altitude."""
    seen = altitude + (semidiameter if limb == 'upper' else -semidiameter if limb == 'lower' else 0.0)
    apparent = seen
    for _ in range(30):
        apparent = seen + bennett_minutes(apparent) / 60.0
    return apparent + 1.776 * math.sqrt(EYE_M) / 60.0 - INDEX_MIN / 60.0


ROUNDS = [
    # name, known position at the last sight, course, speed, sights (body, UT, limb)
    ('stars', (45.2, -30.6), 300.0, 10.0,
     [('Sirius', '2027/03/15 20:50:00', ''), ('Regulus', '2027/03/15 20:53:30', ''),
      ('Hamal', '2027/03/15 20:57:10', ''), ('Kochab', '2027/03/15 21:01:00', '')]),
    ('sun_moon', (45.2, -30.6), 0.0, 0.0,
     [('Sun', '2027/03/15 15:00:00', 'lower'), ('Moon', '2027/03/15 15:02:00', 'lower')]),
    ('running', (45.2, -30.6), 60.0, 12.0,
     [('Sun', '2027/03/15 11:00:00', 'lower'), ('Sun', '2027/03/15 14:30:00', 'lower')]),
    ('poor_cut', (45.2, -30.6), 0.0, 0.0,
     [('Sun', '2027/03/15 11:00:00', 'lower'), ('Sun', '2027/03/15 11:40:00', 'lower')]),
    ('morning', (45.2, -30.6), 0.0, 0.0,
     [('Vega', '2027/03/16 07:05:00', ''), ('Arcturus', '2027/03/16 07:07:00', ''),
      ('Altair', '2027/03/16 07:09:00', '')]),
]


def main():
    for name, (lat, lon), course, speed, sights in ROUNDS:
        last = max(ephem.Date(t) for _, t, _ in sights)
        dr_lat, dr_lon = move(lat, lon, DR_BEARING_DEG, DR_DISTANCE_NM)
        print('round %s: position %.4f %.4f, DR %.6f %.6f, course %.0f speed %.0f' %
              (name, lat, lon, dr_lat, dr_lon, course, speed))
        for body, when, limb in sights:
            hours = (last - ephem.Date(when)) * 24.0
            t_lat, t_lon = move(lat, lon, course + 180.0, speed * hours)
            d_lat, d_lon = move(dr_lat, dr_lon, course + 180.0, speed * hours)
            altitude, azimuth, sd = place(body, when, t_lat, t_lon)
            dr_altitude, dr_azimuth, _ = place(body, when, d_lat, d_lon)
            hs = sextant_altitude(altitude, sd, limb)
            degrees = math.floor(hs)
            stamp = ephem.Date(when).datetime().strftime('%Y-%m-%dT%H:%M:%SZ')
            print('  "%s,%s,%d,%.3f,%s,%.1f,%.0f,10,1010\\n"  // intercept %+.2f NM, Zn %.1f' %
                  (stamp, body, degrees, (hs - degrees) * 60.0, limb, INDEX_MIN, EYE_M,
                   (altitude - dr_altitude) * 60.0, dr_azimuth))


if __name__ == '__main__':
    main()
