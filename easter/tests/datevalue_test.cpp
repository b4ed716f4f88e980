// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datevalue.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between calendar dates and day numbers in both directions: a table of
// known days, a table of triples that must be refused, a sweep over every day of years 1 to 9999,
// and a few negative numbers. Day 0 is 30 December 1899, so earlier dates have negative values.
// The tests share no state and can run in any order.
struct Known
{
    int y, m, d;
    double value;
};

TEST(DateValue, KnownDaysEncodeAndDecode)
{
    const Known cases[] = {
        {1899, 12, 30, 0},  {1899, 12, 31, 1},       {1900, 1, 1, 2},      {1899, 11, 14, -46},
        {1900, 2, 28, 60},  {1900, 3, 1, 61},        {2024, 3, 31, 45382}, {2000, 2, 29, 36585},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1970, 1, 1, 25569},
    };
    for (const Known &c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value);
        EXPECT_EQ(DecodeDate(c.value), (TYmd{c.y, c.m, c.d}));
    }
}

TEST(DateValue, InvalidTriplesRaiseTheConversionError)
{
    // Covers both year limits, both ends of the month and day ranges, and 29 February in 1900 and
    // 2100, which divide by 100 but not by 400.
    const TYmd cases[] = {
        {0, 4, 9},     {-1, 1, 1},    {10000, 1, 1}, {2024, 0, 1},  {2024, 13, 1}, {2024, 1, 0},
        {2024, 1, 32}, {2024, 4, 31}, {2023, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2024, 2, 30},
    };
    for (const TYmd &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        try {
            EncodeDate(c.year, c.month, c.day);
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError &e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

// Every day of years 1..9999 against the counting rule written out longhand.
TEST(DateValue, EveryDayMatchesTheDayOfYearCount)
{
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = 1; year <= 9999; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int y = year - 1;
        int dayOfYear = 0;
        for (int month = 1; month <= 12; ++month) {
            const int length = monthLength[month - 1] + (month == 2 && leap);
            for (int day = 1; day <= length; ++day) {
                ++dayOfYear;
                // y counts the full years before this one: 365 days each, plus their leap days.
                // Subtracting 693594 makes 30 December 1899 day 0; for 1 January of year 1 the sum
                // is 0 + 1 - 693594 = -693593.
                const double expected = 365.0 * y + y / 4 - y / 100 + y / 400 + dayOfYear - 693594;
                const double value = EncodeDate(year, month, day);
                if (value != expected || DecodeDate(value) != TYmd{year, month, day})
                    FAIL() << year << '-' << month << '-' << day << " gives " << value << ", expected " << expected;
            }
        }
    }
}

TEST(DateValue, NegativeValuesDecodeToEarlierDays)
{
    EXPECT_EQ(DecodeDate(-1), (TYmd{1899, 12, 29}));
    EXPECT_EQ(DecodeDate(-693593), (TYmd{1, 1, 1}));
    EXPECT_EQ(DecodeDate(EncodeDate(1900, 2, 28) + 1), (TYmd{1900, 3, 1}));
}

} // namespace
