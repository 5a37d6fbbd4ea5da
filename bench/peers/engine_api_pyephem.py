"""The peer values of the engine library's API test, from PyEphem.

Usage: /usr/bin/python3 engine_api_pyephem.py > values.txt

Writes the C++ rows of tests/engine_library/engine_library_peer_test.cpp: for three
observers (longitudes east positive, one of them west of Greenwich) and two
instants, the apparent geocentric GHA and declination and the topocentric
airless altitude and azimuth (from the north) of the Sun, the Moon, four
planets and Sirius; the rising, transit and setting of the Sun, the Moon,
Venus and Sirius and the civil and nautical twilight of each observer's local day; and
the Moon's next four phases and illuminated fraction. PyEphem's settings
follow tolmera's definitions: no refraction (pressure 0), the Sun's centre
at -50', a planet's or a star's at -34', the Moon's topocentric upper limb
at -34', twilight by the Sun's centre at -6 and -12 degrees.
"""

import math

import ephem

DUBLIN_OFFSET = 2415020.0  # ephem.Date 0 is JD 2415020.0

OBSERVERS = [
    # name, latitude, longitude (east positive), height (m), zone (h east)
    ("Sydney", -33.8688, 151.2093, 40.0, 10.0),
    ("Tokyo", 35.6762, 139.6503, 10.0, 9.0),
    ("Reykjavik", 64.1466, -21.9426, 20.0, 0.0),
]
INSTANTS = ["2026/3/20 12:00:00", "2027/1/4 03:15:00"]
BODIES = [
    ("Sun", ephem.Sun), ("Moon", ephem.Moon), ("Venus", ephem.Venus),
    ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter), ("Saturn", ephem.Saturn),
]


def jd(date):
    return float(date) + DUBLIN_OFFSET


def observer(lat, lon, height, date):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = height
    o.pressure = 0.0
    o.date = date
    return o


def deg(x):
    return math.degrees(float(x))


def places():
    print("// name, body, observer, JD UT, GHA, Dec, altitude, azimuth (degrees)")
    for i, (oname, lat, lon, height, _zone) in enumerate(OBSERVERS):
        for when in INSTANTS:
            o = observer(lat, lon, height, when)
            gast = deg(o.sidereal_time()) - lon
            bodies = [(name, cls()) for name, cls in BODIES] + [("Sirius", ephem.star("Sirius"))]
            for name, b in bodies:
                b.compute(o)
                gha = (gast - deg(b.g_ra)) % 360.0
                print('    {"%s", %d, %.7f, %.6f, %.6f, %.6f, %.6f},' %
                      (name, i, jd(o.date), gha, deg(b.g_dec), deg(b.alt), deg(b.az)))


def events_in_day(search, start, end):
    found = []
    t = start
    while True:
        try:
            e = float(search(t))
        except (ephem.AlwaysUpError, ephem.NeverUpError, ephem.CircumpolarError):
            return found
        if e >= end:
            return found
        found.append(e)
        t = e + 1.0 / 1440.0


def first(values):
    return "%.6f" % (values[0] + DUBLIN_OFFSET) if values else "0.0"


def rise_set():
    print("// observer, body, local midnight JD UT, rising, transit, setting (JD UT; 0: none that day)")
    for i, (_oname, lat, lon, height, zone) in enumerate(OBSERVERS):
        start = float(ephem.Date("2026/3/20 00:00:00")) - zone / 24.0
        end = start + 1.0
        for name, cls, h0, centre in [("Sun", ephem.Sun, "-0:50", True), ("Moon", ephem.Moon, "-0:34", False),
                                      ("Venus", ephem.Venus, "-0:34", True),
                                      ("Sirius", lambda: ephem.star("Sirius"), "-0:34", True)]:
            o = observer(lat, lon, height, start)
            o.horizon = h0
            b = cls()
            rising = events_in_day(lambda t: (setattr(o, "date", t), o.next_rising(b, use_center=centre))[1],
                                   start, end)
            transit = events_in_day(lambda t: (setattr(o, "date", t), o.next_transit(b))[1], start, end)
            setting = events_in_day(lambda t: (setattr(o, "date", t), o.next_setting(b, use_center=centre))[1],
                                    start, end)
            print('    {%d, "%s", %.6f, %s, %s, %s},' %
                  (i, name, start + DUBLIN_OFFSET, first(rising), first(transit), first(setting)))


def twilight():
    print("// observer, local midnight JD UT, civil begins, ends, nautical begins, ends (JD UT)")
    for i, (_oname, lat, lon, _height, zone) in enumerate(OBSERVERS):
        start = float(ephem.Date("2026/3/20 00:00:00")) - zone / 24.0
        end = start + 1.0
        row = []
        for h in ["-6", "-12"]:
            o = observer(lat, lon, 0.0, start)
            o.horizon = h
            sun = ephem.Sun()
            begins = events_in_day(lambda t: (setattr(o, "date", t), o.next_rising(sun, use_center=True))[1],
                                   start, end)
            ends = events_in_day(lambda t: (setattr(o, "date", t), o.next_setting(sun, use_center=True))[1],
                                 start, end)
            row += [first(begins), "%.6f" % (ends[-1] + DUBLIN_OFFSET) if ends else "0.0"]
        print("    {%d, %.6f, %s}," % (i, start + DUBLIN_OFFSET, ", ".join(row)))


def phases():
    print("// the next new moon, first quarter, full moon, last quarter after 2026-03-20 12:00 UT (JD UT),")
    print("// and the Moon's illuminated fraction then")
    t = ephem.Date(INSTANTS[0])
    found = [(ephem.next_new_moon(t), "New"), (ephem.next_first_quarter_moon(t), "FirstQuarter"),
             (ephem.next_full_moon(t), "Full"), (ephem.next_last_quarter_moon(t), "LastQuarter")]
    for d, name in sorted(found):
        print("    {MoonPhase::%s, %.6f}," % (name, jd(d)))
    m = ephem.Moon()
    m.compute(t)
    print("    illuminated fraction %.5f" % (m.moon_phase,))


places()
rise_set()
twilight()
phases()
