// Delta T = TD - UT in seconds: observed values every two years from 1620 on,
// quadratic curves before and after the table.
#pragma once

#include "core/types.h"

// Seconds in a Julian century: Delta T (seconds) as Julian centuries.
inline constexpr double kSecondsPerCentury = 86400.0 * 36525.0;

// First year of the table; entry i is for the year kDeltaTFirstYear + 2 i.
constexpr int kDeltaTFirstYear = 1620;

// Tenths of a second, one entry every two years from 1620. Up to 2002 the
// historical values; from 2004 on the observed values, which replaced
// the predictions first held there. The next observed value is one entry
// more at the end: the table's size, its last year and the join of the curve
// after it follow from the entries.
inline constexpr int16 deltaTTable[] = {
    1240, 1150, 1060, 980, 910, 850, 790, 740, 700, 650,  // 1620
    620, 580, 550, 530, 500, 480, 460, 440, 420, 400,     // 1640
    370, 350, 330, 310, 280, 260, 240, 220, 200, 180,     // 1660
    160, 140, 130, 120, 110, 100, 90, 90, 90, 90,         // 1680
    90, 90, 90, 90, 100, 100, 100, 100, 100, 110,         // 1700
    110, 110, 110, 110, 110, 110, 110, 120, 120, 120,     // 1720
    120, 120, 130, 130, 130, 130, 140, 140, 140, 150,     // 1740
    150, 150, 150, 160, 160, 160, 160, 160, 170, 170,     // 1760
    170, 170, 170, 170, 170, 170, 160, 160, 150, 140,     // 1780
    137, 131, 127, 125, 125, 125, 125, 125, 125, 123,     // 1800
    120, 114, 106, 96, 86, 75, 66, 60, 57, 56,            // 1820
    57, 59, 62, 65, 68, 71, 73, 75, 77, 78,               // 1840
    79, 75, 64, 54, 29, 16, -10, -27, -36, -47,           // 1860
    -54, -52, -55, -56, -58, -59, -62, -64, -61, -47,     // 1880
    -27, 0, 26, 54, 77, 105, 134, 160, 182, 202,          // 1900
    212, 224, 235, 239, 243, 240, 239, 239, 237, 240,     // 1920
    243, 253, 262, 273, 282, 291, 300, 307, 314, 322,     // 1940
    331, 340, 350, 365, 383, 402, 422, 445, 465, 485,     // 1960
    505, 522, 538, 549, 558, 569, 583, 596, 609, 621,     // 1980
    636, 643, 646, 649, 655, 661, 666, 673, 681, 690,     // 2000
    694, 693, 691, 689,                                   // 2020
};

constexpr int kDeltaTTableSize = static_cast<int>(sizeof deltaTTable / sizeof deltaTTable[0]);

// Year of the table's last entry.
constexpr int kDeltaTLastYear = kDeltaTFirstYear + 2 * (kDeltaTTableSize - 1);

// Delta T in seconds (single precision) at T Julian centuries from J2000.0.
float computeDeltaT(double T);
