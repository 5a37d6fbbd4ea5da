// Checks that a peer did the same work as tolmera: compares two events files
// of the almanac run (peers_tolmera's format) and prints, for the rise,
// transit and set times and the phases, how many agree within an hour, and
// the largest and the RMS difference of those (seconds). Events the first
// file lacks (written as 0: no rising or setting that day) are left out.
// With LIMIT (seconds), also how many of the paired events lie within it,
// the verdict, and exit status 1 when one does not.
// Usage: node compare_events.js TOLMERA_EVENTS PEER_EVENTS [LIMIT]
'use strict';

const fs = require('fs');

const MATCH_LIMIT = 3600;  // seconds

function parse(file) {
  return fs.readFileSync(file, 'utf8').trim().split('\n').map((line) => {
    const w = line.split(' ');
    const day = { base: Number(w[1]), bodies: {}, phases: [] };
    for (let i = 2; i < w.length;) {
      if (w[i] === 'phase') {
        day.phases.push([Number(w[i + 1]), Number(w[i + 2])]);
        i += 3;
      } else {
        day.bodies[w[i]] = { status: Number(w[i + 1]), times: w.slice(i + 2, i + 5).map(Number) };
        i += 5;
      }
    }
    return day;
  });
}

const mine = parse(process.argv[2]);
const theirs = parse(process.argv[3]);
const limit = process.argv[4] ? Number(process.argv[4]) : null;
const s = { events: 0, agreed: 0, sum2: 0, max: 0, phases: 0, phasesAgreed: 0, phaseSum2: 0, phaseMax: 0,
  within: 0, phasesWithin: 0 };
mine.forEach((day, d) => {
  const other = theirs[d];
  for (const [name, body] of Object.entries(day.bodies)) {
    const kinds = body.status === 0 ? [0, 1, 2] : [1];
    for (const k of kinds) {
      if (!(body.times[k] > 0)) continue;
      s.events++;
      const t = other.bodies[name].times[k];
      const diff = (t - body.times[k]) * 86400;
      if (t > 0 && Math.abs(diff) < MATCH_LIMIT) {
        s.agreed++;
        s.sum2 += diff * diff;
        s.max = Math.max(s.max, Math.abs(diff));
        if (limit !== null && Math.abs(diff) <= limit) s.within++;
      }
    }
  }
  for (const [p, t] of day.phases) {
    s.phases++;
    const same = other.phases.filter(([q]) => q === p).map(([, u]) => (u - t) * 86400);
    const diff = same.reduce((a, b) => (Math.abs(b) < Math.abs(a) ? b : a), Infinity);
    if (Math.abs(diff) < MATCH_LIMIT) {
      s.phasesAgreed++;
      s.phaseSum2 += diff * diff;
      s.phaseMax = Math.max(s.phaseMax, Math.abs(diff));
      if (limit !== null && Math.abs(diff) <= limit) s.phasesWithin++;
    }
  }
});
const rms = (sum2, n) => (n ? Math.sqrt(sum2 / n) : 0).toFixed(1);
let line = `rise/transit/set: ${s.agreed} of ${s.events} within 1 h, largest ${s.max.toFixed(1)} s, ` +
           `RMS ${rms(s.sum2, s.agreed)} s; phases: ${s.phasesAgreed} of ${s.phases}, ` +
           `largest ${s.phaseMax.toFixed(1)} s, RMS ${rms(s.phaseSum2, s.phasesAgreed)} s`;
let same = true;
if (limit !== null) {
  same = s.within === s.agreed && s.phasesWithin === s.phasesAgreed && s.phasesAgreed === s.phases;
  line += `; within ${limit} s: ${s.within} of ${s.agreed} events, ${s.phasesWithin} of ${s.phases} phases: ` +
          (same ? 'the same work' : 'NOT the same');
}
console.log(line);
process.exit(same ? 0 : 1);
