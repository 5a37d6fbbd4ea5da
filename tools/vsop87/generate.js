// Builds the planet series files of tolmera from the complete VSOP87D series:
//   SDATA6.DAT  index, 18 records of 4 bytes per body (first term record, term
//               count; 16-bit signed little-endian), bodies 1 to 8
//   SDATA5.DAT  terms, 24 bytes each (A, B, C as little-endian doubles)
// keeping at most 1725 terms per body. See README.md.
//
//   node generate.js [--out DIR]      (DIR defaults to the repository's data/)

import { writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bodies, powers, loadCompleteSeries, evaluate, rangeInstants } from './series.js';

const termLimit = 1725; // terms of one body that the program holds in memory
const tauLimit = 0.4; // |tau| in Julian millennia over 1600-2400
const arcsecondsPerRadian = 648000 / Math.PI;

// Relative weights of the latitude and radius series against the longitude
// series tried by the refinement; the first pair is the plain choice.
const weightSteps = [1, 0.5, 0.7071, 1.4142, 2];
const refinementInstants = rangeInstants(1201);

// The effect of one term on the position over the range, in radians: its
// amplitude times the largest |tau|^power, the radius terms divided by the
// mean distance (an error dR/R moves the planet by about that angle).
function termEffect(term, coordinate, power, meanDistance) {
  const a = Math.abs(term[0]) * tauLimit ** power;
  return coordinate === 2 ? a / meanDistance : a;
}

// The kept terms of each of the 18 series, in their original order: the
// termLimit terms of largest weighted effect (ties by position in the file).
function chooseTerms(series, weights) {
  const total = series.reduce((n, s) => n + s.length, 0);
  if (total <= termLimit) return series.map((s) => s.slice());
  const meanDistance = series[2 * powers].find((t) => t[2] === 0)[0];
  const ranked = [];
  series.forEach((terms, s) => {
    const coordinate = Math.floor(s / powers);
    const power = s % powers;
    terms.forEach((t, k) => {
      ranked.push({ s, k, w: termEffect(t, coordinate, power, meanDistance) * weights[coordinate] });
    });
  });
  ranked.sort((x, y) => y.w - x.w || x.s - y.s || x.k - y.k);
  const keep = series.map((terms) => new Array(terms.length).fill(false));
  for (let i = 0; i < termLimit; i++) keep[ranked[i].s][ranked[i].k] = true;
  return series.map((terms, s) => terms.filter((_, k) => keep[s][k]));
}

// Each term's contribution (A cos(B + C tau) tau^power, R terms divided by
// the complete R) at the refinement instants, so that the error of a choice of
// terms is a sum of rows.
function contributions(series) {
  const radius = refinementInstants.map((tau) => evaluate(series, tau)[2]);
  return series.map((terms, s) => {
    const coordinate = Math.floor(s / powers);
    const power = s % powers;
    return terms.map((t) => {
      const row = new Float64Array(refinementInstants.length);
      refinementInstants.forEach((tau, i) => {
        const v = t[0] * Math.cos(t[1] + t[2] * tau) * tau ** power;
        row[i] = coordinate === 2 ? v / radius[i] : v;
      });
      return row;
    });
  });
}

// The largest truncation error over the refinement instants, in arcseconds:
// L and B directly, R relative to R as an angle.
function worstError(series, kept, rows) {
  let worst = 0;
  for (let c = 0; c < 3; c++) {
    const error = new Float64Array(refinementInstants.length);
    for (let p = 0; p < powers; p++) {
      const s = c * powers + p;
      const keptSet = new Set(kept[s]);
      series[s].forEach((t, k) => {
        if (keptSet.has(t)) return;
        const row = rows[s][k];
        for (let i = 0; i < error.length; i++) error[i] += row[i];
      });
    }
    for (let i = 0; i < error.length; i++) worst = Math.max(worst, Math.abs(error[i]));
  }
  return worst * arcsecondsPerRadian;
}

// The truncation of one body: the plain weighting, then the weights of B and R
// against L among weightSteps that give the smallest measured worst error.
function truncate(series) {
  let best = { weights: [1, 1, 1], kept: chooseTerms(series, [1, 1, 1]) };
  const total = series.reduce((n, s) => n + s.length, 0);
  if (total <= termLimit) return { ...best, worst: 0 };
  const rows = contributions(series);
  best.worst = worstError(series, best.kept, rows);
  for (const wb of weightSteps) {
    for (const wr of weightSteps) {
      if (wb === 1 && wr === 1) continue;
      const weights = [1, wb, wr];
      const kept = chooseTerms(series, weights);
      const worst = worstError(series, kept, rows);
      if (worst < best.worst) best = { weights, kept, worst };
    }
  }
  return best;
}

function parseArguments(argv) {
  const here = dirname(fileURLToPath(import.meta.url));
  let out = resolve(here, '..', '..', 'data');
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--out' && i + 1 < argv.length) out = resolve(argv[++i]);
    else throw new Error(`usage: node generate.js [--out DIR] (unknown argument ${argv[i]})`);
  }
  return { out };
}

async function main() {
  const { out } = parseArguments(process.argv.slice(2));
  const index = [];
  const terms = [];
  for (const [b, body] of bodies.entries()) {
    const { series, unreadable } = await loadCompleteSeries(body);
    const { weights, kept, worst } = truncate(series);
    const complete = series.reduce((n, s) => n + s.length, 0) + unreadable.length;
    const count = kept.reduce((n, s) => n + s.length, 0);
    for (const s of kept) {
      index.push([terms.length + 1, s.length]);
      terms.push(...s);
    }
    console.log(`body ${b + 1} ${body.padEnd(8)} ${String(complete).padStart(5)} terms, kept ${String(count).padStart(4)}` +
      (complete > count ? `, weights L B R ${weights.join(' ')}, worst ${worst.toFixed(4)}"` : ' (all)') +
      (unreadable.length ? `; unreadable in the package, left out: ${unreadable.join(', ')}` : ''));
  }
  if (terms.length > 32767) throw new Error(`${terms.length} terms do not fit 16-bit record numbers`);

  const indexFile = Buffer.alloc(index.length * 4);
  index.forEach(([first, count], i) => {
    indexFile.writeInt16LE(first, i * 4);
    indexFile.writeInt16LE(count, i * 4 + 2);
  });
  const termFile = Buffer.alloc(terms.length * 24);
  terms.forEach(([a, b, c], i) => {
    termFile.writeDoubleLE(a, i * 24);
    termFile.writeDoubleLE(b, i * 24 + 8);
    termFile.writeDoubleLE(c, i * 24 + 16);
  });
  writeFileSync(join(out, 'SDATA6.DAT'), indexFile);
  writeFileSync(join(out, 'SDATA5.DAT'), termFile);
  console.log(`wrote ${join(out, 'SDATA6.DAT')} (${index.length} records) and ${join(out, 'SDATA5.DAT')} (${terms.length} records)`);
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
