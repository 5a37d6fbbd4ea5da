#!/usr/bin/env python3
"""Tests of tools/stars/generate_stars.py.

  star_generator_test.py fixtures SOURCE_DIR
      the generator on the small source excerpts in tests/fixtures/stars
  star_generator_test.py ephem SOURCE_DIR
      the committed data/SDATA.DAT and data/SDATA4.DAT against the J2000 list
      of python3-ephem (ephem/stars.py, read as text; nothing of it is run).
      Exit status 77 when that list is not installed.
"""

import ast
import importlib.util
import math
import os
import struct
import sys
import unittest

SKIPPED = 77
ARCSECOND = math.pi / (180.0 * 3600.0)  # radians
MAS_PER_YEAR = 1.0  # proper motions are compared in mas/yr

# Limits of the comparison with the independent list.
POSITION_LIMIT = 0.2 * ARCSECOND
PROPER_MOTION_LIMIT = 0.1 * MAS_PER_YEAR

SOURCE_DIR = None
gen = None


def load_generator(source_dir):
    path = os.path.join(source_dir, "tools", "stars", "generate_stars.py")
    spec = importlib.util.spec_from_file_location("generate_stars", path)
    module = importlib.util.module_from_spec(spec)
    sys.dont_write_bytecode = True
    spec.loader.exec_module(module)
    return module


def star_records(data):
    size = gen.STAR_RECORD.size
    return [gen.STAR_RECORD.unpack_from(data, i * size) for i in range(len(data) // size)]


def fixture(name):
    with open(os.path.join(SOURCE_DIR, "tests", "fixtures", "stars", name), encoding="latin-1") as f:
        return f.read()


class GeneratorOnFixtures(unittest.TestCase):
    NAVIGATION = ((18, "  9Alp CMa", "Sirius"), (30, "   Alp1Cru", "Acrux"),
                  (0, "  1Alp UMi", "Polaris"))

    def setUp(self):
        self.bsc, self.hip, self.cnames = fixture("BSC"), fixture("stars.dat"), fixture("cnames.dat")
        self.files, self.figures = gen.build(self.bsc, self.hip, self.cnames, self.NAVIGATION)
        self.by_name = {}
        for name in ("SDATA1.DAT", "SDATA2.DAT"):
            for r in star_records(self.files[name]):
                self.by_name[r[0].decode("ascii")] = r

    def test_record_lengths(self):
        for name, size in (("SDATA.DAT", 38), ("SDATA1.DAT", 38), ("SDATA2.DAT", 38),
                           ("SDATA4.DAT", 24), ("SDATA0.DAT", 17)):
            self.assertEqual(len(self.files[name]) % size, 0, name)

    def test_names_kept_once_for_the_brightest_component(self):
        self.assertEqual(self.figures["named lines"], 11)
        self.assertEqual(self.figures["stars written"], 10)
        self.assertAlmostEqual(self.by_name["   Gam Cru"][3], 1.59, places=5)  # Gacrux, not the 6.42 one

    def test_files_split_at_twelve_hours_in_hr_order(self):
        first = [r[0].decode() for r in star_records(self.files["SDATA1.DAT"])]
        second = [r[0].decode() for r in star_records(self.files["SDATA2.DAT"])]
        self.assertEqual(first, ["  1Alp UMi", "  9Alp CMa", "   Gam1Vel",
                                 " 99Zet CMa", " 98Eta CMa", " 97The CMa"])
        self.assertEqual(second, ["   Alp1Cru", "   Alp2Cru", "   Gam Cru", " 24Alp Ser"])

    def test_proper_motion_of_the_right_ascension_angle(self):
        # mu_alpha cos delta / cos delta, in arcseconds per year.
        cases = (("  9Alp CMa", -0.5701, -1.2231), ("  1Alp UMi", 3.4415, -0.0117))
        for name, pm_ra, pm_dec in cases:
            r = self.by_name[name]
            self.assertAlmostEqual(r[4], pm_ra, delta=0.00005, msg=name)
            self.assertAlmostEqual(r[5], pm_dec, delta=0.00005, msg=name)

    def test_hipparcos_place_in_radians(self):
        r = self.by_name["  9Alp CMa"]
        self.assertAlmostEqual(r[1], math.radians((6 + 45 / 60 + 8.92 / 3600) * 15), delta=1e-12)
        self.assertAlmostEqual(r[2], -math.radians(16 + 42 / 60 + 58.0 / 3600), delta=1e-12)
        self.assertAlmostEqual(r[3], -1.44, places=5)

    def test_matching_rules(self):
        rules = self.figures["rules"]
        self.assertEqual(rules["position and magnitude"], 6)
        self.assertEqual(rules["nearest"], 1)
        self.assertEqual(rules["catalogue only"], 3)
        # The magnitude-matching star at 15" wins over a faint one at 3".
        zeta = self.by_name[" 99Zet CMa"]
        self.assertAlmostEqual(zeta[3], 4.10, places=5)
        self.assertAlmostEqual(zeta[5], -0.200, places=6)
        # A merged component takes the Hipparcos place but keeps its own magnitude.
        alpha2 = self.by_name["   Alp2Cru"]
        self.assertAlmostEqual(alpha2[3], 1.73, places=5)
        self.assertAlmostEqual(alpha2[4] * math.cos(alpha2[2]), -0.0354, delta=1e-6)
        # No counterpart (25" away; 12" away with a magnitude 1 apart): the
        # catalogue's own place, no proper motion.
        for name, hours, degrees, magnitude in ((" 98Eta CMa", 4.0, -20.0, 5.0),
                                                (" 97The CMa", 5.0, -30.0, 5.0),
                                                ("   Gam1Vel", 8.1581, -47.3458, 4.27)):
            r = self.by_name[name]
            self.assertAlmostEqual(r[1], math.radians(hours * 15), delta=1e-12, msg=name)
            self.assertAlmostEqual(r[2], math.radians(degrees), delta=1e-12, msg=name)
            self.assertAlmostEqual(r[3], magnitude, places=5, msg=name)
            self.assertEqual((r[4], r[5]), (0.0, 0.0), name)

    def test_navigation_list_and_records(self):
        entries = [gen.NAVIGATION_RECORD.unpack_from(self.files["SDATA4.DAT"], i * 24)
                   for i in range(len(self.files["SDATA4.DAT"]) // 24)]
        self.assertEqual([(a.decode(), b.decode()) for a, b in entries],
                         [("  9Alp CMa", "Sirius        "), ("   Alp1Cru", "Acrux         "),
                          ("  1Alp UMi", "Polaris       ")])
        records = star_records(self.files["SDATA.DAT"])
        self.assertEqual([r[0].decode() for r in records], ["  9Alp CMa", "   Alp1Cru", "  1Alp UMi"])
        self.assertEqual(records[0], self.by_name["  9Alp CMa"])

    def test_constellations(self):
        data = self.files["SDATA0.DAT"]
        entries = [tuple(v.decode() for v in gen.CONSTELLATION_RECORD.unpack_from(data, i * 17))
                   for i in range(len(data) // 17)]
        self.assertEqual(entries, [("CMa", "Canis Major   "), ("CrA", "Corona Austr. "),
                                   ("Cru", "Crux          "), ("Ser", "Serpens       "),
                                   ("UMi", "Ursa Minor    "), ("Vel", "Vela          ")])

    def test_bad_sources_are_refused(self):
        cases = (
            ("missing navigational star", self.bsc, self.hip, self.cnames,
             self.NAVIGATION + ((40, "  7Bet UMi", "Kochab"),)),
            ("name not 10 characters", self.bsc + '10.0 1.0 3.0 "Alp" 1 2 3\n', self.hip,
             self.cnames, self.NAVIGATION),
            ("unknown constellation", self.bsc + '10.0 1.0 3.0 "  1Alp Xyz" 1 2 3\n', self.hip,
             self.cnames, self.NAVIGATION),
            ("columns shifted", self.bsc, self.hip + " 064508.92 -164258.0 +000001.0\n",
             self.cnames, self.NAVIGATION),
            ("no western section", self.bsc, self.hip, "C Chinese\n", self.NAVIGATION),
        )
        for label, bsc, hip, cnames, navigation in cases:
            with self.assertRaises(gen.SourceError, msg=label):
                gen.build(bsc, hip, cnames, navigation)


def ephem_star_list():
    """{name: (ra rad, dec rad, pm_ra_cos_dec mas/yr, pm_dec mas/yr)} and
    {almanac number: name} from ephem/stars.py, or None when absent."""
    spec = importlib.util.find_spec("ephem")
    if spec is None or not spec.submodule_search_locations:
        return None
    path = os.path.join(list(spec.submodule_search_locations)[0], "stars.py")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    values = {}
    for node in tree.body:
        if isinstance(node, ast.Assign) and isinstance(node.targets[0], ast.Name):
            try:
                values[node.targets[0].id] = ast.literal_eval(node.value)
            except ValueError:
                pass
    stars = {}
    for line in values["db"].splitlines():
        fields = line.split(",")
        ra, pm_ra = fields[2].split("|")
        dec, pm_dec = fields[3].split("|")
        stars[fields[0]] = (math.radians(float(ra) * 15.0), math.radians(float(dec)),
                            float(pm_ra), float(pm_dec))
    numbers = dict(values["STAR_NUMBER_NAME"])
    numbers[0] = "Polaris"
    return stars, numbers


def compare_with_ephem():
    listing = ephem_star_list()
    if listing is None:
        print("python3-ephem's star list is not installed: skipped")
        return SKIPPED
    stars, numbers = listing
    data_dir = os.path.join(SOURCE_DIR, "data")
    with open(os.path.join(data_dir, "SDATA.DAT"), "rb") as f:
        records = star_records(f.read())
    with open(os.path.join(data_dir, "SDATA4.DAT"), "rb") as f:
        listed = f.read()
    if len(records) != len(gen.NAVIGATION_STARS) or len(listed) != 24 * len(records):
        print("SDATA.DAT or SDATA4.DAT does not hold the %d navigational stars" % len(gen.NAVIGATION_STARS))
        return 1
    worst = {"position": (0.0, ""), "pm_ra": (0.0, ""), "pm_dec": (0.0, "")}
    for i, (number, name, common) in enumerate(gen.NAVIGATION_STARS):
        record = records[i]
        if record[0].decode("ascii") != name or listed[i * 24:i * 24 + 10].decode("ascii") != name:
            print("record %d is not %r" % (i + 1, name))
            return 1
        ra, dec, pm_ra_cos_dec, pm_dec = stars[numbers[number]]
        differences = {
            "position": gen.separation(record[1], record[2], ra, dec) / ARCSECOND,
            "pm_ra": abs(record[4] * math.cos(record[2]) * 1000.0 - pm_ra_cos_dec),
            "pm_dec": abs(record[5] * 1000.0 - pm_dec),
        }
        for key, value in differences.items():
            if value > worst[key][0]:
                worst[key] = (value, common)
    print('largest position difference: %.3f" (%s)' % worst["position"])
    print("largest difference of mu_alpha cos delta: %.3f mas/yr (%s)" % worst["pm_ra"])
    print("largest difference of mu_delta: %.3f mas/yr (%s)" % worst["pm_dec"])
    failed = (worst["position"][0] > POSITION_LIMIT / ARCSECOND or
              worst["pm_ra"][0] > PROPER_MOTION_LIMIT or worst["pm_dec"][0] > PROPER_MOTION_LIMIT)
    if failed:
        print('limits: 0.2" in position, 0.1 mas/yr in proper motion')
    return 1 if failed else 0


def main():
    global SOURCE_DIR, gen
    if len(sys.argv) != 3 or sys.argv[1] not in ("fixtures", "ephem"):
        print(__doc__)
        return 2
    SOURCE_DIR = sys.argv[2]
    gen = load_generator(SOURCE_DIR)
    if sys.argv[1] == "ephem":
        return compare_with_ephem()
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(GeneratorOnFixtures)
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
