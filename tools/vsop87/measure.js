// Measures the truncation of the planet series files: reads SDATA6.DAT and
// SDATA5.DAT as the program does and prints, per body, the largest
// differences from the complete VSOP87D series over 1600-2400 TD.
//
//   node measure.js [--data DIR] [--instants N]   (defaults: the repository's data/, 4001)

import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bodies, powers, loadCompleteSeries, evaluate, rangeInstants, largestDifferences } from './series.js';

function parseArguments(argv) {
  const here = dirname(fileURLToPath(import.meta.url));
  let data = resolve(here, '..', '..', 'data');
  let instants = 4001;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--data' && i + 1 < argv.length) data = resolve(argv[++i]);
    else if (argv[i] === '--instants' && i + 1 < argv.length) instants = Number(argv[++i]);
    else throw new Error(`usage: node measure.js [--data DIR] [--instants N] (unknown argument ${argv[i]})`);
  }
  return { data, instants };
}

// The 18 series of body b (1..8) as stored in the files.
function readFileSeries(indexFile, termFile, b) {
  const series = [];
  for (let s = 0; s < 3 * powers; s++) {
    const at = ((b - 1) * 18 + s) * 4;
    const first = indexFile.readInt16LE(at);
    const count = indexFile.readInt16LE(at + 2);
    const terms = [];
    for (let k = 0; k < count; k++) {
      const t = (first - 1 + k) * 24;
      terms.push([termFile.readDoubleLE(t), termFile.readDoubleLE(t + 8), termFile.readDoubleLE(t + 16)]);
    }
    series.push(terms);
  }
  return series;
}

const degrees = (x) => ((((x * 180) / Math.PI) % 360) + 360) % 360;

async function main() {
  const { data, instants } = parseArguments(process.argv.slice(2));
  const indexFile = readFileSync(join(data, 'SDATA6.DAT'));
  const termFile = readFileSync(join(data, 'SDATA5.DAT'));
  const taus = rangeInstants(instants);
  console.log(`Largest difference, truncated minus complete VSOP87D, at ${instants} instants 1600-2400 TD`);
  console.log('');
  console.log('| body | terms (complete) | terms kept | L (″) | B (″) | R (relative) |');
  console.log('|---|---:|---:|---:|---:|---:|');
  const loaded = {};
  for (const [i, body] of bodies.entries()) {
    const { series: complete } = await loadCompleteSeries(body);
    const truncated = readFileSeries(indexFile, termFile, i + 1);
    loaded[body] = { complete, truncated };
    const { dL, dB, dR } = largestDifferences(complete, truncated, taus);
    const n = (s) => s.reduce((m, t) => m + t.length, 0);
    console.log(`| ${i + 1} ${body} | ${n(complete)} | ${n(truncated)} | ${dL.toFixed(4)} | ${dB.toFixed(4)} | ${dR.toExponential(1)} |`);
  }

  // The published examples, from the complete series and from the files.
  console.log('');
  const venusTau = (2448976.5 - 2451545.0) / 365250;
  const earthTau = (2448908.5 - 2451545.0) / 365250;
  for (const which of ['complete', 'truncated']) {
    const v = evaluate(loaded.venus[which], venusTau);
    const e = evaluate(loaded.earth[which], earthTau);
    console.log(`${which.padEnd(9)}: Venus JDE 2448976.5 L ${degrees(v[0]).toFixed(6)} B ${((v[1] * 180) / Math.PI).toFixed(6)} R ${v[2].toFixed(7)};` +
      ` Sun JDE 2448908.5 lambda ${degrees(e[0] + Math.PI).toFixed(7)} beta ${((-e[1] * 648000) / Math.PI).toFixed(4)}" R ${e[2].toFixed(9)}`);
  }
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
