// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reference arithmetic for the tests, taken from other published methods than the code
// under test: Meeus's Easter algorithms and Julian day numbers (Fliegel and Van Flandern).

struct TRefDate
{
    int year;
    int month;
    int day;
    friend bool operator==(const TRefDate &, const TRefDate &) = default;
};

// Gregorian Easter Sunday by the anonymous (Meeus/Jones/Butcher) algorithm.
constexpr TRefDate GregorianEasterMeeus(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {y, n / 31, n % 31 + 1};
}

// Julian Easter Sunday by Meeus's Julian algorithm.
constexpr TRefDate JulianEasterMeeus(int y)
{
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int n = d + e + 114;
    return {y, n / 31, n % 31 + 1};
}

constexpr long JdnFromGregorian(TRefDate t)
{
    const long a = (14 - t.month) / 12, y = t.year + 4800 - a, m = t.month + 12 * a - 3;
    return t.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

constexpr long JdnFromJulian(TRefDate t)
{
    const long a = (14 - t.month) / 12, y = t.year + 4800 - a, m = t.month + 12 * a - 3;
    return t.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

constexpr TRefDate GregorianFromJdn(long j)
{
    const long a = j + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
    return {int(100 * b + d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)), int(e - (153 * m + 2) / 5 + 1)};
}

constexpr TRefDate JulianFromJdn(long j)
{
    const long c = j + 32082, d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
    return {int(d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)), int(e - (153 * m + 2) / 5 + 1)};
}

// 0 for Sunday, 1 for Monday … 6 for Saturday.
constexpr int WeekdayFromJdn(long j)
{
    return static_cast<int>((j + 1) % 7);
}

static_assert(GregorianEasterMeeus(2024) == TRefDate{2024, 3, 31});
static_assert(JulianEasterMeeus(2024) == TRefDate{2024, 4, 22});
static_assert(WeekdayFromJdn(JdnFromGregorian({2024, 3, 31})) == 0);
static_assert(JulianFromJdn(JdnFromJulian({3900, 2, 29})) == TRefDate{3900, 2, 29});
