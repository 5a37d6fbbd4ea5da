#!/usr/bin/env python3
"""Builds tolmera's five star files from public catalogues.

Sources (Debian packages, fetched with `apt-get download` and unpacked with
`dpkg-deb -x` into a temporary directory; nothing is installed):

  xplanet      usr/share/xplanet/stars/BSC     names (Bright Star Catalogue)
  kstars-data  usr/share/kstars/stars.dat      J2000 places, proper motions,
                                               magnitudes (Hipparcos)
  kstars-data  usr/share/kstars/cnames.dat     constellation names

Outputs (little-endian, fixed-length records, no header):

  SDATA.DAT   38-byte star records of the navigational stars, almanac order
  SDATA1.DAT  38-byte star records, right ascension 0 h to 12 h, HR order
  SDATA2.DAT  38-byte star records, right ascension 12 h to 24 h, HR order
  SDATA4.DAT  24-byte navigational list: catalogue name, common name
  SDATA0.DAT  17-byte constellation list: abbreviation, name

Run:  python3 tools/stars/generate_stars.py [--output data] [--sources DIR]
(--sources: a directory where both packages are already unpacked.)
Only the standard library is used.
"""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from collections import Counter, namedtuple

BSC_PATH = "usr/share/xplanet/stars/BSC"
KSTARS_STARS_PATH = "usr/share/kstars/stars.dat"
CNAMES_PATH = "usr/share/kstars/cnames.dat"
PACKAGES = ("xplanet", "kstars-data")

ARCSECOND = math.pi / (180.0 * 3600.0)  # radians

# Matching of a Bright Star Catalogue name to a Hipparcos star.
MATCH_RADIUS = 20.0 * ARCSECOND      # position and magnitude rule
MATCH_MAGNITUDE = 0.6                # magnitudes
NEAREST_RADIUS = 10.0 * ARCSECOND    # nearest-star rule (merged components, variables)

MAX_STARS_PER_CONSTELLATION = 126    # the browser lists at most this many
STAR_RECORD = struct.Struct("<10sddfff")      # 38 bytes
NAVIGATION_RECORD = struct.Struct("<10s14s")  # 24 bytes
CONSTELLATION_RECORD = struct.Struct("<3s14s")  # 17 bytes

# The 57 navigational stars of the almanacs and Polaris: almanac number
# (0 for Polaris), Bright Star Catalogue name, common name as shown.
NAVIGATION_STARS = (
    (1, " 21Alp And", "Alpheratz"),
    (2, "   Alp Phe", "Ankaa"),
    (3, " 18Alp Cas", "Schedar"),
    (4, " 16Bet Cet", "Diphda"),
    (5, "   Alp Eri", "Achernar"),
    (6, " 13Alp Ari", "Hamal"),
    (7, "   The1Eri", "Acamar"),
    (8, " 92Alp Cet", "Menkar"),
    (9, " 33Alp Per", "Mirfak"),
    (10, " 87Alp Tau", "Aldebaran"),
    (11, " 19Bet Ori", "Rigel"),
    (12, " 13Alp Aur", "Capella"),
    (13, " 24Gam Ori", "Bellatrix"),
    (14, "112Bet Tau", "Elnath"),
    (15, " 46Eps Ori", "Alnilam"),
    (16, " 58Alp Ori", "Betelgeuse"),
    (17, "   Alp Car", "Canopus"),
    (18, "  9Alp CMa", "Sirius"),
    (19, " 21Eps CMa", "Adhara"),
    (20, " 10Alp CMi", "Procyon"),
    (21, " 78Bet Gem", "Pollux"),
    (22, "   Eps Car", "Avior"),
    (23, "   Lam Vel", "Suhail"),
    (24, "   Bet Car", "Miaplacidus"),
    (25, " 30Alp Hya", "Alphard"),
    (26, " 32Alp Leo", "Regulus"),
    (27, " 50Alp UMa", "Dubhe"),
    (28, " 94Bet Leo", "Denebola"),
    (29, "  4Gam Crv", "Gienah"),
    (30, "   Alp1Cru", "Acrux"),
    (31, "   Gam Cru", "Gacrux"),
    (32, " 77Eps UMa", "Alioth"),
    (33, " 67Alp Vir", "Spica"),
    (34, " 85Eta UMa", "Alkaid"),
    (35, "   Bet Cen", "Hadar"),
    (36, "  5The Cen", "Menkent"),
    (37, " 16Alp Boo", "Arcturus"),
    (38, "   Alp1Cen", "Rigil Kent."),
    (39, "  9Alp2Lib", "Zubenelgenubi"),
    (40, "  7Bet UMi", "Kochab"),
    (41, "  5Alp CrB", "Alphecca"),
    (42, " 21Alp Sco", "Antares"),
    (43, "   Alp TrA", "Atria"),
    (44, " 35Eta Oph", "Sabik"),
    (45, " 35Lam Sco", "Shaula"),
    (46, " 55Alp Oph", "Rasalhague"),
    (47, " 33Gam Dra", "Eltanin"),
    (48, " 20Eps Sgr", "Kaus Aust."),
    (49, "  3Alp Lyr", "Vega"),
    (50, " 34Sig Sgr", "Nunki"),
    (51, " 53Alp Aql", "Altair"),
    (52, "   Alp Pav", "Peacock"),
    (53, " 50Alp Cyg", "Deneb"),
    (54, "  8Eps Peg", "Enif"),
    (55, "   Alp Gru", "Alnair"),
    (56, " 24Alp PsA", "Fomalhaut"),
    (57, " 54Alp Peg", "Markab"),
    (0, "  1Alp UMi", "Polaris"),
)

# Constellation names longer than the 14 characters of the grid, shortened.
SHORT_CONSTELLATION_NAMES = {
    "CrA": "Corona Austr.",
    "CrB": "Corona Boreal.",
    "PsA": "Piscis Austr.",
    "TrA": "Triang. Austr.",
}
# The two halves of Serpens are one constellation in the star names.
SERPENS_HALVES = ("SCp", "SCd")
SERPENS = ("Ser", "Serpens")

BscStar = namedtuple("BscStar", "name rightAscension declination magnitude hr")
HipStar = namedtuple("HipStar", "rightAscension declination pmRaCosDec pmDec magnitude")
Record = namedtuple("Record", "name rightAscension declination magnitude pmRa pmDec rule hr")


class SourceError(Exception):
    pass


# ---------------------------------------------------------------- parsing

def parse_bsc(text):
    """Bright Star Catalogue lines `Dec RA Vmag "NAME10" HR HD SAO`:
    Dec in degrees, RA in hours (J2000). Returns every line as a BscStar
    (radians; name as its 10 characters, blank for unnamed stars)."""
    stars = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        parts = line.split('"')
        if len(parts) != 3 or len(parts[1]) != 10:
            raise SourceError("BSC line %d: no 10-character quoted name" % number)
        before, name, after = parts[0].split(), parts[1], parts[2].split()
        if len(before) != 3 or len(after) < 1:
            raise SourceError("BSC line %d: expected Dec RA Vmag and HR" % number)
        declination, hours, magnitude = (float(v) for v in before)
        stars.append(BscStar(name, math.radians(hours * 15.0),
                             math.radians(declination), magnitude, int(after[0])))
    return stars


def parse_sexagesimal(field, hours):
    """'hhmmss.ss' or '+ddmmss.s' into radians."""
    sign = -1.0 if field[0] == "-" else 1.0
    digits = field.lstrip("+-")
    value = int(digits[0:2]) + int(digits[2:4]) / 60.0 + float(digits[4:]) / 3600.0
    return sign * math.radians(value * (15.0 if hours else 1.0))


def parse_kstars_stars(text):
    """KStars' Hipparcos extract, fixed columns: RA hhmmss.ss, Dec +ddmmss.s,
    pmRA (mu_alpha cos delta) and pmDEC in mas/yr, parallax, magnitude.
    Returns HipStar tuples (radians, mas/yr)."""
    stars = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            if line[9] != " " or line[19] != " " or line[10] not in "+-":
                raise ValueError
            stars.append(HipStar(parse_sexagesimal(line[0:9], True),
                                 parse_sexagesimal(line[10:19], False),
                                 float(line[20:29]), float(line[29:38]),
                                 float(line[45:51])))
        except (ValueError, IndexError):
            raise SourceError("stars.dat line %d: not in the expected columns" % number)
    return stars


def parse_constellations(text):
    """The "C Western" section of cnames.dat, lines `hhmmss+ddmmssAbb NAME`.
    Returns (abbreviation, name) pairs in file order, the halves of Serpens
    merged in place of the first, names in title case, at most 14 characters."""
    result = []
    in_section = False
    for line in text.splitlines():
        if line.startswith("C "):
            in_section = line.strip() == "C Western"
            continue
        if not in_section or not line.strip():
            continue
        abbreviation, name = line[13:16], line[17:].strip().title()
        if abbreviation in SERPENS_HALVES:
            if SERPENS not in result:
                result.append(SERPENS)
            continue
        name = SHORT_CONSTELLATION_NAMES.get(abbreviation, name)
        if len(name) > 14:
            raise SourceError("constellation name longer than 14 characters: " + name)
        result.append((abbreviation, name))
    if not result:
        raise SourceError('cnames.dat has no "C Western" section')
    return result


# ---------------------------------------------------------------- matching

def named_stars(bsc):
    """The named stars of the catalogue; a name given to several components
    is kept once, for the brightest (the first of equal magnitude)."""
    best = {}
    for star in bsc:
        if not star.name.strip():
            continue
        kept = best.get(star.name)
        if kept is None or star.magnitude < kept.magnitude:
            best[star.name] = star
    return list(best.values())


def separation(ra1, dec1, ra2, dec2):
    """Angle between two directions, radians (haversine form)."""
    a = (math.sin((dec2 - dec1) / 2.0) ** 2 +
         math.cos(dec1) * math.cos(dec2) * math.sin((ra2 - ra1) / 2.0) ** 2)
    return 2.0 * math.asin(min(1.0, math.sqrt(a)))


class HipIndex:
    """Hipparcos stars binned by declination, one bin per arcminute."""

    BIN = math.radians(1.0 / 60.0)

    def __init__(self, stars):
        self.bins = {}
        for star in stars:
            self.bins.setdefault(int(math.floor(star.declination / self.BIN)), []).append(star)

    def near(self, ra, dec, radius):
        """(separation, star) of every star within radius (< 1 arcminute)."""
        centre = int(math.floor(dec / self.BIN))
        found = []
        for b in (centre - 1, centre, centre + 1):
            for star in self.bins.get(b, ()):
                d = separation(ra, dec, star.rightAscension, star.declination)
                if d <= radius:
                    found.append((d, star))
        found.sort(key=lambda pair: pair[0])
        return found


def match_star(star, index):
    """The record of one named star and the rule that gave it:
    'position and magnitude': nearest Hipparcos star within 20" whose
        magnitude differs by at most 0.6;
    'nearest': otherwise the nearest within 10" (merged components and
        variables; the magnitude stays the catalogue's own);
    'catalogue only': otherwise the catalogue place with no proper motion."""
    rule, hip = "catalogue only", None
    candidates = index.near(star.rightAscension, star.declination, MATCH_RADIUS)
    for d, candidate in candidates:
        if abs(candidate.magnitude - star.magnitude) <= MATCH_MAGNITUDE:
            rule, hip = "position and magnitude", candidate
            break
    if hip is None and candidates and candidates[0][0] <= NEAREST_RADIUS:
        rule, hip = "nearest", candidates[0][1]
    if hip is None:
        return Record(star.name, star.rightAscension, star.declination,
                      star.magnitude, 0.0, 0.0, rule, star.hr)
    # mu_alpha cos delta (mas/yr) to the rate of the right-ascension angle
    # itself (arcseconds per year), which is what the program adds.
    pm_ra = hip.pmRaCosDec / math.cos(hip.declination) / 1000.0
    magnitude = hip.magnitude if rule == "position and magnitude" else star.magnitude
    return Record(star.name, hip.rightAscension, hip.declination, magnitude,
                  pm_ra, hip.pmDec / 1000.0, rule, star.hr)


# ---------------------------------------------------------------- output

def text_field(value, width):
    data = value.encode("ascii")
    if len(data) > width:
        raise SourceError("text longer than %d characters: %r" % (width, value))
    return data.ljust(width, b" ")


def pack_star(record):
    return STAR_RECORD.pack(text_field(record.name, 10), record.rightAscension,
                            record.declination, record.magnitude, record.pmRa,
                            record.pmDec)


def build(bsc_text, kstars_text, cnames_text, navigation_stars=NAVIGATION_STARS):
    """All five files as {file name: bytes}, and the figures of the run."""
    bsc = parse_bsc(bsc_text)
    named = named_stars(bsc)
    index = HipIndex(parse_kstars_stars(kstars_text))
    constellations = parse_constellations(cnames_text)

    records = [match_star(star, index) for star in named]
    records.sort(key=lambda r: r.hr)
    by_name = {r.name: r for r in records}

    known = {abbreviation.upper() for abbreviation, _ in constellations}
    per_constellation = Counter(r.name[7:10] for r in records)
    unknown = sorted(a for a in per_constellation if a.upper() not in known)
    if unknown:
        raise SourceError("star names with unknown constellations: %s" % unknown)
    most = per_constellation.most_common(1)[0]
    if most[1] > MAX_STARS_PER_CONSTELLATION:
        raise SourceError("%s has %d stars, more than the browser lists" % most)

    navigation = []
    for number, name, common in navigation_stars:
        if name not in by_name:
            raise SourceError("navigational star %d %r is not in the catalogue" % (number, name))
        navigation.append((by_name[name], common))

    half = math.pi  # 12 hours
    files = {
        "SDATA.DAT": b"".join(pack_star(r) for r, _ in navigation),
        "SDATA1.DAT": b"".join(pack_star(r) for r in records if r.rightAscension < half),
        "SDATA2.DAT": b"".join(pack_star(r) for r in records if r.rightAscension >= half),
        "SDATA4.DAT": b"".join(NAVIGATION_RECORD.pack(text_field(r.name, 10),
                                                      text_field(c, 14))
                               for r, c in navigation),
        "SDATA0.DAT": b"".join(CONSTELLATION_RECORD.pack(text_field(a, 3),
                                                         text_field(n, 14))
                               for a, n in constellations),
    }
    figures = {
        "catalogue lines": len(bsc),
        "named lines": sum(1 for s in bsc if s.name.strip()),
        "stars written": len(records),
        "rules": Counter(r.rule for r in records),
        "navigation rules": Counter(r.rule for r, _ in navigation),
        "largest constellation": most,
        "constellations": len(constellations),
        "SDATA1 records": sum(1 for r in records if r.rightAscension < half),
        "SDATA2 records": sum(1 for r in records if r.rightAscension >= half),
    }
    return files, figures


# ---------------------------------------------------------------- sources

def fetch_sources(workdir):
    """Downloads both packages into workdir and unpacks them there; returns
    the unpacked root and the package versions."""
    subprocess.run(["apt-get", "download"] + list(PACKAGES), cwd=workdir, check=True)
    root = os.path.join(workdir, "root")
    versions = {}
    for entry in sorted(os.listdir(workdir)):
        if entry.endswith(".deb"):
            deb = os.path.join(workdir, entry)
            subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
            info = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Version"],
                                  check=True, capture_output=True, text=True).stdout
            versions[entry] = " ".join(info.split())
    return root, versions


def read_source(root, path):
    with open(os.path.join(root, path), encoding="latin-1") as f:
        return f.read()


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=os.path.join(here, "..", "..", "data"),
                        help="directory for the .DAT files (default: the repository's data/)")
    parser.add_argument("--sources", help="root where xplanet and kstars-data are unpacked")
    args = parser.parse_args(argv)

    workdir = None
    try:
        if args.sources:
            root, versions = args.sources, {}
        else:
            workdir = tempfile.mkdtemp(prefix="tolmera-stars-")
            os.chmod(workdir, 0o755)  # apt-get download writes as its own user
            root, versions = fetch_sources(workdir)
        files, figures = build(read_source(root, BSC_PATH),
                               read_source(root, KSTARS_STARS_PATH),
                               read_source(root, CNAMES_PATH))
    except (SourceError, OSError, subprocess.CalledProcessError) as error:
        print("generate_stars: %s" % error, file=sys.stderr)
        return 1
    finally:
        if workdir:
            shutil.rmtree(workdir, ignore_errors=True)

    os.makedirs(args.output, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(args.output, name), "wb") as f:
            f.write(data)
    for package in versions.values():
        print("source:", package)
    for key, value in figures.items():
        if isinstance(value, Counter):
            value = ", ".join("%s %d" % item for item in sorted(value.items()))
        print("%s: %s" % (key, value))
    return 0


if __name__ == "__main__":
    sys.exit(main())
