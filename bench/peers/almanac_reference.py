"""Peer values for the almanac's test table (tests/almanac/almanac_values_test.cpp),
with PyEphem (Debian's python3-ephem): /usr/bin/python3 almanac_reference.py

Places are geocentric apparent places of date; GHA = Greenwich apparent
sidereal time - RA. Events at the Greenwich meridian without refraction
(pressure 0) and with the almanac's standard altitudes: the Sun's centre at
-50', -6 and -12 degrees; the Moon's upper limb at -34' seen from the
observer (the same as the geocentric centre at 0.7275 HP - 34').
"""

import math

import ephem


def place(name, body, when):
    g = ephem.Observer()
    g.lon, g.lat, g.pressure = '0', '0', 0
    g.date = ephem.Date(when)
    body.compute(g.date, epoch=g.date)
    aries = math.degrees(g.sidereal_time())
    print('%s %s GHA %.5f Dec %.5f' % (when, name, (aries - math.degrees(body.g_ra)) % 360, math.degrees(body.g_dec)))


def crossings(label, body, latitude, day, horizon, centre):
    o = ephem.Observer()
    o.lon, o.lat, o.elevation, o.pressure = '0', str(latitude), 0, 0
    o.horizon = horizon
    start = ephem.Date(day)
    end = ephem.Date(start + 1)
    for kind, search in (('rise', o.next_rising), ('set', o.next_setting)):
        o.date = start
        found = []
        try:
            t = search(body, use_center=centre)
            while t < end:
                found.append(ephem.Date(t).datetime().strftime('%H:%M:%S'))
                o.date = ephem.Date(t + ephem.minute)
                t = search(body, use_center=centre)
        except (ephem.AlwaysUpError, ephem.NeverUpError) as e:
            if not found:
                found.append(type(e).__name__)
        print('%s %s lat %s %s: %s' % (day, label, latitude, kind, ' '.join(found) or 'none in the day'))


place('Sun', ephem.Sun(), '2027/1/1 00:00')
place('Sun', ephem.Sun(), '2027/6/21 12:00')
place('Venus', ephem.Venus(), '2027/3/15 06:00')
place('Jupiter', ephem.Jupiter(), '2027/9/10 18:00')
place('Moon', ephem.Moon(), '2027/1/1 00:00')
crossings('Sun -50\'', ephem.Sun(), 0, '2027/1/1', '-0:50', True)
crossings('Sun -6', ephem.Sun(), 50, '2027/1/1', '-6', True)
crossings('Sun -12', ephem.Sun(), 50, '2027/6/21', '-12', True)
crossings('Moon', ephem.Moon(), 66, '2027/1/3', '-0:34', False)
crossings('Moon', ephem.Moon(), 70, '2027/6/1', '-0:34', False)
crossings('Moon', ephem.Moon(), -40, '2027/1/1', '-0:34', False)
crossings('Moon', ephem.Moon(), 72, '2027/1/2', '-0:34', False)


def star(name, when):
    s = ephem.star(name)
    s.compute(ephem.Date(when), epoch=ephem.Date(when))
    print('%s %s SHA %.5f Dec %.5f' % (when, name, (360 - math.degrees(s.g_ra)) % 360, math.degrees(s.g_dec)))


star('Sirius', '2027/1/2 12:00')
star('Polaris', '2027/1/2 12:00')


def moon_age_and_phase(when):
    t = ephem.Date(when)
    print('%s Moon age %.5f d, lit %.3f %%' % (when, t - ephem.previous_new_moon(t), ephem.Moon(t).moon_phase * 100))


moon_age_and_phase('2027/1/1 12:00')
moon_age_and_phase('2027/6/19 12:00')


# The planets without an hourly table on the page (hourly in the CSV table):
# their places at a few hours, Mercury near its inferior conjunction too,
# Pluto within the years of the program's series.
place('Mercury', ephem.Mercury(), '2027/1/1 00:00')
place('Mercury', ephem.Mercury(), '2027/1/1 12:00')
place('Mercury', ephem.Mercury(), '2027/4/29 00:00')
place('Mercury', ephem.Mercury(), '2027/4/29 12:00')
place('Uranus', ephem.Uranus(), '2027/1/2 12:00')
place('Neptune', ephem.Neptune(), '2027/8/20 06:00')
place('Pluto', ephem.Pluto(), '2027/1/3 00:00')
place('Pluto', ephem.Pluto(), '2045/7/1 12:00')
# Hours between the tabulated 0h and 12h, where the navigator adds T(15 deg + v) and T d.
place('Mercury', ephem.Mercury(), '2027/1/1 18:00')
place('Mercury', ephem.Mercury(), '2027/4/29 09:00')
place('Mercury', ephem.Mercury(), '2027/4/29 23:00')
place('Uranus', ephem.Uranus(), '2027/1/2 07:00')
