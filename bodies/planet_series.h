// Heliocentric positions of the Earth and the planets from periodic series
// held in two data files (index SDATA6.DAT, terms SDATA5.DAT), and the
// planets' illuminated fraction, magnitude and semidiameter.
// Bodies: 1 Venus, 2 Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury, 7 Uranus,
// 8 Neptune; 0 is the Sun, 9 Pluto (no series).
#pragma once

#include "core/state.h"

// Brings the series of one body into memory, replacing the previous body's.
// Body 9 or more loads nothing. Bad or missing files raise a run-time failure.
void loadPlanetSeries(int16 body);

// Heliocentric ecliptic longitude (0..2pi rad), latitude (rad) and radius
// vector (AU), mean ecliptic and equinox of date, at T Julian centuries from
// J2000.0, from the series loaded last.
SphericalPosition computeHeliocentricPosition(int16 body, double T);

// Illuminated fraction of the disc from the body-Sun distance r, the
// Earth-Sun distance R and the Earth-body distance delta (all AU).
double computeIlluminatedFraction(double r, double R, double delta);

// Visual magnitude of a planet from r, delta (AU) and the phase angle i (rad).
float computePlanetMagnitude(int16 body, double r, double delta, double i);

// Apparent semidiameter in arcseconds at a distance in AU.
float computeSemidiameter(int16 body, double distance);
