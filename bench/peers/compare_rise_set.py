"""Compares two runs of the day's risings and settings (`peers_tolmera riseset`
and `pyephem_rise_set.py`, same arguments).

Usage: /usr/bin/python3 compare_rise_set.py TOLMERA.jsonl PEER.jsonl [BODY...]

For each body: the days on which the two agree on the number of risings,
settings and transits (and, with none, on the state), the largest difference
of the events so paired (seconds), and the days on which they do not agree,
with the larger of the differences of each kind printed for the first few.
"""

import json
import sys

BODIES = ["sun", "moon", "venus", "mars", "jupiter", "saturn"]
SECONDS_PER_DAY = 86400.0


def main():
    ours = [json.loads(line) for line in open(sys.argv[1])]
    peer = [json.loads(line) for line in open(sys.argv[2])]
    bodies = sys.argv[3:] or BODIES
    for body in bodies:
        largest = {"rise": (0.0, None), "set": (0.0, None), "transit": (0.0, None)}
        agreeing = 0
        disagreeing = []
        for a, b in zip(ours, peer):
            ea, eb = a[body], b[body]
            same = all(len(ea[k]) == len(eb[k]) for k in ("rise", "set", "transit"))
            if same and not ea["rise"] and not ea["set"]:
                same = ea["status"] == eb["status"]
            if not same:
                disagreeing.append((a["base"], ea, eb))
                continue
            agreeing += 1
            for kind in ("rise", "set", "transit"):
                for ta, tb in zip(ea[kind], eb[kind]):
                    d = (ta - tb) * SECONDS_PER_DAY
                    if abs(d) > abs(largest[kind][0]):
                        largest[kind] = (d, ta)
        print("%-8s days agreeing %d of %d; largest rise %8.1f s, set %8.1f s, transit %8.1f s" %
              (body, agreeing, len(ours), largest["rise"][0], largest["set"][0], largest["transit"][0]))
        for kind in ("rise", "set"):
            if largest[kind][1] is not None:
                print("         largest %s at JD %.5f" % (kind, largest[kind][1]))
        for base, ea, eb in disagreeing[:6]:
            print("         differ on the day from JD %.5f: ours %s, peer %s" % (base, ea, eb))


main()
