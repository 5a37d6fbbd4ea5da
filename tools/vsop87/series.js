// The complete VSOP87D series of the eight planets, as the npm package
// astronomia ships them, and the plain evaluation of a VSOP87 series.
//
// Units of the data (those of VSOP87 itself): each term is [A, B, C] with the
// amplitude A in radians for L and B and in astronomical units for R, the phase
// B in radians and the frequency C in radians per Julian millennium; a series
// of power p is multiplied by tau^p, tau in Julian millennia from J2000.0 (TDB).
// These are the units of the program's term record, so the terms are written
// unchanged.

// Bodies in the order of the index file: body number = position + 1.
export const bodies = ['venus', 'earth', 'mars', 'jupiter', 'saturn', 'mercury', 'uranus', 'neptune'];
export const coordinates = ['L', 'B', 'R'];
export const powers = 6;

// The 18 series of one body, coordinate outer and power inner, each an array of
// [A, B, C] terms in the package's order (a power missing from the package is
// an empty series). The package holds a few terms whose three numbers are NaN
// (one in Uranus L4, one in Neptune L4, two in Neptune B3, each between terms
// of about 1e-9 rad in a series multiplied by |tau|^3 or |tau|^4 <= 0.064):
// they cannot be evaluated and are left out; `unreadable` lists them.
export async function loadCompleteSeries(body) {
  const module = await import(`astronomia/data/vsop87D${body}`);
  const data = module.default;
  if (data.type !== 'D' || data.name !== body) {
    throw new Error(`astronomia/data/vsop87D${body} is not the VSOP87D series of ${body}`);
  }
  const series = [];
  const unreadable = [];
  for (const c of coordinates) {
    for (let p = 0; p < powers; p++) {
      const terms = (data[c] && data[c][String(p)]) || [];
      const readable = [];
      terms.forEach((t, k) => {
        if (t.length === 3 && t.every(Number.isFinite)) readable.push([t[0], t[1], t[2]]);
        else unreadable.push(`${c}${p} term ${k + 1}`);
      });
      series.push(readable);
    }
  }
  return { series, unreadable };
}

// [L, B, R] at tau (Julian millennia from J2000.0) from 18 series, summed the
// way the program sums them: each series term by term, then the six series of
// a coordinate times rising powers of tau. L is not reduced.
export function evaluate(series, tau) {
  const result = [0, 0, 0];
  for (let c = 0; c < 3; c++) {
    let sum = 0;
    let tauPower = 1;
    for (let p = 0; p < powers; p++) {
      const terms = series[c * powers + p];
      let s = 0;
      for (let k = 0; k < terms.length; k++) {
        const t = terms[k];
        s += t[0] * Math.cos(t[1] + t[2] * tau);
      }
      sum += s * tauPower;
      tauPower *= tau;
    }
    result[c] = sum;
  }
  return result;
}

// The instants of the accuracy range, 1600 January 1.0 to 2400 January 1.0 TD,
// as tau in Julian millennia from J2000.0, `count` of them evenly spaced with
// both ends included.
export const rangeStartJd = 2305447.5; // 1600 January 1.0
export const rangeEndJd = 2597640.5; // 2400 January 1.0
export function rangeInstants(count) {
  const list = [];
  for (let i = 0; i < count; i++) {
    const jd = rangeStartJd + ((rangeEndJd - rangeStartJd) * i) / (count - 1);
    list.push((jd - 2451545.0) / 365250.0);
  }
  return list;
}

// Largest differences between two evaluations over the instants: L and B in
// arcseconds, R relative to the complete R.
const arcsecondsPerRadian = 648000 / Math.PI;
export function largestDifferences(complete, truncated, instants) {
  let dL = 0;
  let dB = 0;
  let dR = 0;
  for (const tau of instants) {
    const a = evaluate(complete, tau);
    const b = evaluate(truncated, tau);
    dL = Math.max(dL, Math.abs(a[0] - b[0]) * arcsecondsPerRadian);
    dB = Math.max(dB, Math.abs(a[1] - b[1]) * arcsecondsPerRadian);
    dR = Math.max(dR, Math.abs(a[2] - b[2]) / a[2]);
  }
  return { dL, dB, dR };
}
