"""Prints the rows of polar_days_test.cpp from the peer PyEphem.

Usage: /usr/bin/python3 tests/engine/polar_days_peer.py
(PyEphem: Debian's python3-ephem, which scripts/peers_setup.sh installs.)

For each day of the list below it runs bench/peers/pyephem_rise_set.py for
that one local day (the standard altitudes and the peer settings are
described there) and prints a C++ row: the state of the day (above or below
the horizon all day, from the altitude at midday when nothing crosses), and
every rising and setting and the first upper transit within the local day,
as Julian days of UT. The rows were made once and written into the test; run
this again only to extend the list.
"""

import json
import os
import subprocess
import sys

import ephem

SITES = {
    # name: latitude, longitude (degrees, east positive), zone (hours, east positive)
    "Longyearbyen": (78.22, 15.65, 1),
    "Tromso": (69.65, 18.96, 1),
    "McMurdo": (-77.85, 166.67, 13),
    "Greenwich": (51.48, 0.0, 0),
}

BODIES = {"sun": "Sun", "moon": "Moon", "venus": "Venus", "mars": "Mars", "jupiter": "Jupiter",
          "saturn": "Saturn"}

DAYS = [
    # The Sun: polar day and night, the last setting before the midnight sun,
    # the first rising after it, a day that has two risings.
    ("Longyearbyen", "sun", 2026, 6, 21), ("Longyearbyen", "sun", 2026, 12, 21),
    ("Longyearbyen", "sun", 2026, 4, 18), ("Longyearbyen", "sun", 2026, 8, 24),
    ("Tromso", "sun", 2026, 6, 21), ("Tromso", "sun", 2026, 12, 21),
    ("Tromso", "sun", 2026, 5, 17), ("Tromso", "sun", 2026, 7, 25),
    ("McMurdo", "sun", 2026, 12, 21), ("McMurdo", "sun", 2026, 6, 21),
    ("McMurdo", "sun", 2026, 2, 20), ("McMurdo", "sun", 2026, 10, 22),
    # The Moon: circumpolar, never up, days with only a rising or only a
    # setting, days with two settings or two risings.
    ("Longyearbyen", "moon", 2026, 1, 2), ("Longyearbyen", "moon", 2026, 1, 12),
    ("Longyearbyen", "moon", 2026, 1, 9), ("Longyearbyen", "moon", 2026, 1, 24),
    ("Longyearbyen", "moon", 2026, 4, 29), ("Longyearbyen", "moon", 2026, 6, 9),
    ("Tromso", "moon", 2026, 2, 7), ("Tromso", "moon", 2026, 2, 21), ("Tromso", "moon", 2026, 5, 15),
    # The planets: circumpolar and never up, only a rising, two settings,
    # two risings; and ordinary days at a middle latitude.
    ("Longyearbyen", "venus", 2026, 1, 5), ("Longyearbyen", "venus", 2026, 3, 29),
    ("Longyearbyen", "venus", 2026, 7, 20), ("Tromso", "venus", 2026, 4, 17),
    ("Longyearbyen", "mars", 2026, 1, 10), ("Longyearbyen", "mars", 2026, 5, 15),
    ("Longyearbyen", "jupiter", 2026, 3, 1), ("Tromso", "jupiter", 2026, 7, 18),
    ("Tromso", "saturn", 2026, 6, 20),
    ("Greenwich", "venus", 2026, 9, 1), ("Greenwich", "mars", 2026, 9, 1),
    ("Greenwich", "jupiter", 2026, 9, 1), ("Greenwich", "saturn", 2026, 9, 1),
]


def main():
    script = os.path.join(os.path.dirname(__file__), "..", "..", "bench", "peers", "pyephem_rise_set.py")
    print("// PyEphem %s (tests/engine/polar_days_peer.py)" % ephem.__version__)
    for site, body, year, month, day in DAYS:
        lat, lon, zone = SITES[site]
        out = subprocess.run([sys.executable, script, str(lat), str(lon), str(zone), str(year), str(month),
                              str(day), "1"], capture_output=True, text=True, check=True).stdout
        e = json.loads(out)[body]
        state = {0: "DayState::RisesAndSets", 1: "DayState::AboveAllDay", 2: "DayState::BelowAllDay"}[e["status"]]
        transit = "%.6f" % e["transit"][0] if e["transit"] else "0.0"
        print('    {"%s", Body::%s, %d, %d, %d, %s,\n     {%s}, {%s}, %s},' % (
            site, BODIES[body], year, month, day, state, ", ".join("%.6f" % t for t in e["rise"]),
            ", ".join("%.6f" % t for t in e["set"]), transit))


main()
