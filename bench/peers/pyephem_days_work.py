"""Reference values of the navigator's day's work with PyEphem (Debian's python3-ephem).

Usage: /usr/bin/python3 pyephem_days_work.py SDATA.DAT

Prints the values the tests of the noon sight, the latitude by Polaris,
the compass check and the identification of a star are written with
(tests/engine/days_work_peer_test.cpp), and the sailings by the textbook
formulas written out here on their own (haversine, forward azimuth,
Mercator sailing), for tests/engine/sailings_test.cpp.

Every altitude is PyEphem's topocentric airless one (pressure 0, height
0). An Hs is built from it as a sextant would read it with no index error
and the eye at the sea (no dip): the refraction of the sight reduction,
Bennett's 1/tan(h + 7.31/(h + 4.4)) minutes at the apparent altitude h in
degrees (standard air), taken off, and for the Sun's lower limb the
semidiameter added, so that Hs - R(Hs) + SD = the altitude; solved by
iteration to 1e-9 degree.
"""

import math
import struct
import sys

import ephem


def bennett_minutes(h_deg):
    return 1.0 / math.tan(math.radians(h_deg + 7.31 / (h_deg + 4.4)))


def hs_for(alt_deg, sd_deg):
    """Hs (degrees) whose Hs - R(Hs) + sd is alt."""
    hs = alt_deg
    for _ in range(100):
        nxt = alt_deg - sd_deg + bennett_minutes(hs) / 60.0
        if abs(nxt - hs) < 1e-10:
            break
        hs = nxt
    return hs


def read_star(path, wanted):
    """The record whose Bayer letters (bytes 3 to 9 of the name) are wanted."""
    data = open(path, "rb").read()
    for i in range(len(data) // 38):
        rec = data[38 * i:38 * (i + 1)]
        name = rec[3:10].decode("cp437")
        if name != wanted:
            continue
        ra, dec, mag, pm_ra, pm_dec = struct.unpack("<ddfff", rec[10:])
        body = ephem.FixedBody()
        body._ra = ra
        body._dec = dec
        body._epoch = ephem.J2000
        body._pmra = pm_ra * math.cos(dec) * 1000.0
        body._pmdec = pm_dec * 1000.0
        return body
    raise SystemExit("no star " + wanted)


def observer(lat, lon, when):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0.0
    o.pressure = 0.0
    o.date = when
    o.epoch = when
    return o


def jd(d):
    return float(d) + 2415020.0


def noon_cases():
    print("# noon: start date, lat, lon (east +), transit JD UT, Sun alt at transit deg, SD deg, Hs lower limb deg")
    cases = [
        ("2027/06/21", 48.3917, -4.4833),   # Sun south of the zenith
        ("2027/06/21", 10.0, -150.0),       # Sun north of the zenith (declination 23.4 N)
        ("2027/12/15", -33.9, 18.4),        # south latitude, Sun north of the zenith
        ("2027/03/20", -5.0, 100.0),        # Sun north of the zenith, near the equinox
        ("2027/09/10", 60.0, 25.0),         # high north
    ]
    for date, lat, lon in cases:
        # Local noon roughly: 12 h minus the longitude's hours.
        start = ephem.Date(ephem.Date(date) + (12.0 - lon / 15.0 - 6.0) / 24.0)
        o = observer(lat, lon, start)
        sun = ephem.Sun()
        t = o.next_transit(sun)
        o.date = t
        sun.compute(o)
        alt = math.degrees(float(sun.alt))
        sd = math.degrees(float(sun.radius))
        print("noon %s %.4f %.4f %.8f %.7f %.7f %.7f" % (date, lat, lon, jd(t), alt, sd, hs_for(alt, sd)))


def polaris_cases(stars):
    print("# polaris: JD UT, lat, lon, alt deg, Hs deg")
    polaris = read_star(stars, "Alp UMi")
    for lat, lon, when in [(5.0, -30.0, "2027/02/10 22:00:00"), (30.0, 140.0, "2027/07/04 11:30:00"),
                           (60.0, -70.0, "2027/11/01 02:15:00"), (30.0, 0.0, "2027/04/15 03:00:00")]:
        o = observer(lat, lon, ephem.Date(when))
        polaris.compute(o)
        alt = math.degrees(float(polaris.alt))
        print("polaris %.8f %.4f %.4f %.7f %.7f" % (jd(o.date), lat, lon, alt, hs_for(alt, 0.0)))


def sun_azimuths():
    print("# sunzn: JD UT, lat, lon, Zn deg, alt deg")
    for lat, lon, when in [(48.3917, -4.4833, "2027/06/21 06:00:00"), (-33.9, 18.4, "2027/12/15 16:30:00"),
                           (10.0, -150.0, "2027/03/01 21:10:00"), (65.0, 20.0, "2027/06/21 23:00:00")]:
        o = observer(lat, lon, ephem.Date(when))
        sun = ephem.Sun()
        sun.compute(o)
        print("sunzn %.8f %.4f %.4f %.6f %.6f" % (jd(o.date), lat, lon, math.degrees(float(sun.az)),
                                                  math.degrees(float(sun.alt))))


def identify_cases(stars):
    print("# identify: name, JD UT, lat, lon, Hs deg, Zn deg")
    for code, name, lat, lon, when in [("Alp Lyr", "Vega", 40.0, -60.0, "2027/08/15 05:00:00"),
                                       ("Alp Boo", "Arcturus", 40.0, -60.0, "2027/08/15 00:30:00"),
                                       ("Alp1Cru", "Acrux", -35.0, 150.0, "2027/05/01 09:00:00")]:
        star = read_star(stars, code)
        o = observer(lat, lon, ephem.Date(when))
        star.compute(o)
        alt = math.degrees(float(star.alt))
        print("identify %s %.8f %.4f %.4f %.7f %.6f" % (name, jd(o.date), lat, lon, hs_for(alt, 0.0),
                                                        math.degrees(float(star.az))))


# The sailings, by the textbook formulas (1' of a great circle = 1 NM).
NM_PER_RAD = 60.0 * 180.0 / math.pi


def haversine(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * math.asin(math.sqrt(h)) * NM_PER_RAD


def azimuth(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    y = math.sin(dl) * math.cos(p2)
    x = math.cos(p1) * math.sin(p2) - math.sin(p1) * math.cos(p2) * math.cos(dl)
    return math.degrees(math.atan2(y, x)) % 360.0


def mercator(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    dl = (dl + math.pi) % (2 * math.pi) - math.pi
    dm = math.log(math.tan(math.pi / 4 + p2 / 2) / math.tan(math.pi / 4 + p1 / 2))
    course = math.atan2(dl, dm)
    dist = abs((p2 - p1) / math.cos(course)) if abs(math.cos(course)) > 1e-9 else abs(dl) * math.cos(p1)
    return dist * NM_PER_RAD, math.degrees(course) % 360.0


def dr(lat1, lon1, course, dist):
    p1 = math.radians(lat1)
    c = math.radians(course)
    d = dist / NM_PER_RAD
    p2 = p1 + d * math.cos(c)
    dm = math.log(math.tan(math.pi / 4 + p2 / 2) / math.tan(math.pi / 4 + p1 / 2))
    # The departure over the difference of latitude is tan(course); the
    # difference of longitude is dm x tan(course), or on a parallel the
    # departure over cos(lat).
    if abs(math.cos(c)) > 1e-9:
        dl = dm * math.tan(c)
    else:
        dl = d * math.sin(c) / math.cos(p1)
    return math.degrees(p2), lon1 + math.degrees(dl)


def sailings():
    print("# gc: from lat lon, to lat lon, distance NM, initial course deg; rhumb distance NM, course deg")
    for a in [(33.95, -118.4, 40.6333, -73.7833),       # LAX to JFK (the Aviation Formulary's example)
              (-33.8667, 151.2167, -33.05, -71.6167),    # Sydney to Valparaiso, across the date line
              (50.0, -5.0, 58.6333, -3.0667),            # Land's End to John o' Groats
              (0.0, 0.0, 0.0, 90.0)]:                    # along the equator
        d = haversine(*a)
        c = azimuth(*a)
        rd, rc = mercator(*a)
        print("gc %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f" % (a + (d, c, rd, rc)))
    print("# dr: from lat lon, course deg, distance NM, to lat lon")
    for a in [(48.3917, -4.4833, 245.0, 180.0), (-33.9, 18.4, 90.0, 150.0), (10.0, 179.0, 60.0, 240.0)]:
        lat, lon = dr(*a)
        print("dr %.4f %.4f %.1f %.1f %.6f %.6f" % (a + (lat, lon)))


def main():
    stars = sys.argv[1]
    noon_cases()
    polaris_cases(stars)
    sun_azimuths()
    identify_cases(stars)
    sailings()


main()
