// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

// A date value: the number of days since 30 December 1899 (day 0) in the proleptic
// Gregorian calendar. Only whole days occur in this program; earlier days are negative.
using TDateTime = double;

// Raised when a (year, month, day) triple has no date value.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TYmd
{
    int year;
    int month;
    int day;
    friend bool operator==(const TYmd &, const TYmd &) = default;
};

// The date value of y-m-d; throws EConvertError when the triple is not a valid date.
TDateTime EncodeDate(int y, int m, int d);

// The year, month and day of date value v (its whole days; v may be negative).
TYmd DecodeDate(TDateTime v) noexcept;
