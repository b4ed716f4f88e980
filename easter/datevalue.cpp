// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datevalue.h"

#include <cmath>

namespace {

// True when y is a leap year in the proleptic Gregorian calendar.
constexpr bool IsLeapYear(int y) noexcept
{
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The number of days in month m (1..12) of Gregorian year y.
constexpr int DaysInMonth(int y, int m) noexcept
{
    // 31 and 30 days alternate from January, starting over with 31 in August: m / 8 turns
    // the parity from August on, so odd months before it and even ones after have 31.
    return m == 2 ? 28 + IsLeapYear(y) : 30 + (m + m / 8) % 2;
}

// True when y-m-d can be encoded: years 1..9999, a real month, a day the month has.
constexpr bool IsValidDate(int y, int m, int d) noexcept
{
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// Days from 1 January 1970 to y-m-d in the proleptic Gregorian calendar.
// Preconditions: m in [1, 12], d in [1, DaysInMonth(y, m)], and y within about 5.8 million
// years of 1970, so that the result fits an int.
constexpr int DaysFromCivil(int y, int m, int d) noexcept
{
    y -= m <= 2; // the year runs from 1 March, so that the leap day comes last
    const int era = (y >= 0 ? y : y - 399) / 400; // 400-year eras of 146097 days, floored
    const unsigned yoe = static_cast<unsigned>(y - era * 400); // [0, 399]
    const unsigned doy = (153u * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d)
                         - 1; // [0, 365], 1 March is 0
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    return era * 146097 + static_cast<int>(doe) - 719468; // 719468: 1 March 0000 to 1 January 1970
}

// The proleptic Gregorian y-m-d that lies z days after 1 January 1970.
// Precondition: z within the range DaysFromCivil returns.
constexpr TYmd CivilFromDays(int z) noexcept
{
    z += 719468; // days since 1 March 0000
    const int era = (z >= 0 ? z : z - 146096) / 146097; // floored
    const unsigned doe = static_cast<unsigned>(z - era * 146097); // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153; // [0, 11], March is 0
    const unsigned d = doy - (153 * mp + 2) / 5 + 1; // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9; // [1, 12]
    return {static_cast<int>(yoe) + era * 400 + (m <= 2), static_cast<int>(m), static_cast<int>(d)};
}

// 1 January 1970 as a date value.
constexpr int UnixEpochDateValue = 25569;

} // namespace

TDateTime EncodeDate(int y, int m, int d)
{
    if (!IsValidDate(y, m, d))
        throw EConvertError("Invalid argument to date encode");
    return DaysFromCivil(y, m, d) + UnixEpochDateValue;
}

TYmd DecodeDate(TDateTime v) noexcept
{
    return CivilFromDays(static_cast<int>(std::floor(v)) - UnixEpochDateValue);
}
