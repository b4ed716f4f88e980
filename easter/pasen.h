// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datevalue.h"
#include "kalender.h"

#include <QString>
#include <cstdint>

// Easter Sunday as a day of March (3) or April (4), in the calendar it was reckoned in.
struct TPaasdag
{
    int maand;
    int dag;
    friend bool operator==(const TPaasdag &, const TPaasdag &) = default;
};

// Day n of March, counted on into April past the 31st.
constexpr TPaasdag MaartDag(int n) noexcept
{
    return n > 31 ? TPaasdag{4, n - 31} : TPaasdag{3, n};
}

// Easter Sunday of Julian year y (0..4000), by Gauss's formula:
//   a  the days from 21 March to the Paschal full moon (0..29); it steps on 19 days (mod 30)
//      a year through the 19-year Metonic cycle (y mod 19), from 15 in year 0;
//   b  the days from the day after that full moon to the Sunday after it (0..6), from the
//      weekday of 22 March, which moves on one day a year and one more in a leap year
//      (y mod 4, y mod 7).
// Easter is 22 + a + b March, counted on into April.
constexpr TPaasdag PaasdagJuliaans(std::int32_t y) noexcept
{
    const int a = (19 * (y % 19) + 15) % 30;
    const int b = (2 * (y % 4) + 4 * (y % 7) + 6 * a + 6) % 7;
    return MaartDag(22 + a + b);
}

// Easter Sunday of Gregorian year y (0..4000), by Oudin's formula:
//   g  the year's place in the 19-year Metonic cycle (its golden number less one);
//   c  the century;
//   k  the lunar correction's step, (c - 17) / 25: 0 for every century here;
//   i  the days from 21 March to the Paschal full moon (0..28): as Gauss's a, corrected for
//      the leap days the centuries drop (c - c / 4) and for the moon's drift against the
//      cycle ((c - k) / 3). 29 is lowered to 28, so that the full moon is never after
//      18 April, and 28 late in the cycle (g > 10) to 27, so that no date recurs in a cycle;
//   j  the weekday of that full moon, 0 for Sunday: y + y / 4 + i + 2 - c + c / 4, mod 7.
// Easter is i + 28 - j March, the Sunday after the full moon, counted on into April.
// From 1583 on this agrees with the Gregorian Easter tables. Earlier years had no
// Gregorian Easter; the formula is applied as it stands (216 gives 24 March).
//
// C++ division truncates toward zero, so that c - 17 < 0 still gives k = 0; and
// 3 (y mod 7) + 5 (y mod 4), which is y + y / 4 modulo 7, stands for y + y / 4.
constexpr TPaasdag PaasdagGregoriaans(std::int32_t y) noexcept
{
    const int g = y % 19;
    const int c = y / 100;
    const int k = (c - 17) / 25;
    int i = (19 * g + c + 15 - c / 4 - (c - k) / 3) % 30;
    if (i == 29)
        i = 28;
    else if (i == 28 && g > 10)
        i = 27;
    // The weekday sum can be negative (down to -25); the weekday is its remainder in 0..6.
    int j = (3 * (y % 7) + 5 * (y % 4) + i + 2 - c + c / 4) % 7;
    if (j < 0)
        j += 7;
    return MaartDag(i + 28 - j);
}

// The Easter Sunday of the last successful computation (0 until there is one), and the
// calendar its month and day belong to. A Julian day is stored as if it were Gregorian.
extern TDateTime PaasDatum;
extern Kalender PaasKalender;

// Sets text to the sentence for the Julian Easter of year, then PaasDatum. Throws
// EConvertError (after text is set, before PaasDatum is touched) when the day has no date value.
void PasenJuliaans(std::int32_t year, QString &text);

// The same for the Gregorian calendar.
void PasenGregoriaans(std::int32_t year, QString &text);

// Runs the routine of the given calendar.
void Pasen(Kalender kalender, std::int32_t jaar, QString &text);
