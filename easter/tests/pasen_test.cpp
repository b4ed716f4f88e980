// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computus.h"
#include "pasen.h"

#include <gtest/gtest.h>

namespace {

// Read before any test runs: constant initialisation has set it, nothing has written it.
const TDateTime PaasDatumAtStart = PaasDatum;

TEST(PaasDatum, IsDayZeroBeforeAnyComputation)
{
    EXPECT_EQ(PaasDatumAtStart, 0.0);
}

struct Reference
{
    int year;
    TPaasdag gregoriaans;
    TPaasdag juliaans;
};

const Reference ReferenceTable[] = {
    {1, {4, 1}, {3, 27}},     {216, {3, 24}, {4, 21}},  {523, {4, 25}, {4, 16}},  {675, {4, 25}, {4, 22}},
    {1583, {4, 10}, {3, 31}}, {1900, {4, 15}, {4, 9}},  {1954, {4, 18}, {4, 12}}, {1981, {4, 19}, {4, 13}},
    {1989, {3, 26}, {4, 17}}, {2000, {4, 23}, {4, 17}}, {2008, {3, 23}, {4, 14}}, {2024, {3, 31}, {4, 22}},
    {2025, {4, 20}, {4, 7}},  {2285, {3, 22}, {4, 11}}, {4000, {4, 9}, {4, 16}},
};

// Oudin's algorithm as the US Naval Observatory publishes it, in C's integer arithmetic:
// a second reckoning of the Gregorian Easter, with the exception for the late epacts folded
// into one expression. Its (C - 17) / 25 rounds toward zero, as the program's quotient
// does, so before 1700 it too carries the formula back as the program does.
constexpr TPaasdag GregorianEasterUsno(int y)
{
    const int c = y / 100, n = y - 19 * (y / 19), k = (c - 17) / 25;
    int i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i = i - 30 * (i / 30);
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    int j = y + y / 4 + i + 2 - c + c / 4;
    j = j - 7 * (j / 7);
    const int l = i - j, m = 3 + (l + 40) / 44;
    return {m, l + 28 - 31 * (m / 4)};
}

TEST(Pasen, ReferenceTableInBothCalendars)
{
    for (const Reference &r : ReferenceTable) {
        SCOPED_TRACE(r.year);
        QString text;
        PasenGregoriaans(r.year, text);
        EXPECT_EQ(DecodeDate(PaasDatum), (TYmd{r.year, r.gregoriaans.maand, r.gregoriaans.dag}));
        EXPECT_EQ(PaasKalender, Kalender::Gregoriaans);
        PasenJuliaans(r.year, text);
        EXPECT_EQ(DecodeDate(PaasDatum), (TYmd{r.year, r.juliaans.maand, r.juliaans.dag}));
        EXPECT_EQ(PaasKalender, Kalender::Juliaans);
    }
}

TEST(Pasen, SentencesAreExact)
{
    struct Case
    {
        void (*routine)(std::int32_t, QString &);
        int year;
        const char *sentence;
    };
    const Case cases[] = {
        {PasenGregoriaans, 2024, "Paaszondag in het jaar 2024 is de 31de Maart."},
        {PasenJuliaans, 2024, "Paaszondag in het jaar 2024 is de 22de April."},
        {PasenJuliaans, 2025, "Paaszondag in het jaar 2025 is de 7de April."},
        {PasenGregoriaans, 1, "Paaszondag in het jaar 1 is de 1de April."},
        {PasenJuliaans, 1, "Paaszondag in het jaar 1 is de 27de Maart."},
        {PasenGregoriaans, 2285, "Paaszondag in het jaar 2285 is de 22de Maart."},
        {PasenGregoriaans, 4000, "Paaszondag in het jaar 4000 is de 9de April."},
    };
    for (const Case &c : cases) {
        QString text = QStringLiteral("stale");
        c.routine(c.year, text);
        EXPECT_EQ(text.toStdString(), c.sentence);
    }
}

TEST(PaasDatum, HoldsTheDateValueOfTheLastComputation)
{
    QString text;
    PasenGregoriaans(2024, text);
    EXPECT_EQ(PaasDatum, 45382.0);
    PasenJuliaans(2024, text);
    EXPECT_EQ(PaasDatum, 45404.0); // 22 April 2024, the Julian day and month as they stand
    EXPECT_EQ(PaasKalender, Kalender::Juliaans);
    Pasen(Kalender::Gregoriaans, 2025, text);
    EXPECT_EQ(DecodeDate(PaasDatum), (TYmd{2025, 4, 20}));
    EXPECT_EQ(PaasKalender, Kalender::Gregoriaans);
}

TEST(PaasDatum, YearZeroSetsTheSentenceThenFailsWithoutTouchingIt)
{
    struct Case
    {
        void (*routine)(std::int32_t, QString &);
        const char *sentence;
    };
    const Case cases[] = {
        {PasenGregoriaans, "Paaszondag in het jaar 0 is de 9de April."},
        {PasenJuliaans, "Paaszondag in het jaar 0 is de 11de April."},
    };
    for (const Case &c : cases) {
        QString text;
        PasenJuliaans(1900, text);
        try {
            c.routine(0, text);
            ADD_FAILURE() << "year 0 raised no error";
        } catch (const EConvertError &e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
        EXPECT_EQ(text.toStdString(), c.sentence);
        EXPECT_EQ(DecodeDate(PaasDatum), (TYmd{1900, 4, 9}));
        EXPECT_EQ(PaasKalender, Kalender::Juliaans);
    }
}

TEST(Pasen, WeekdayCorrectionsAndNegativeWeekdaySums)
{
    // 1981: I = 29 is lowered to 28; 1954: I = 28 with Y mod 19 > 10 is lowered to 27;
    // 1989 and 2024 have a negative weekday sum.
    EXPECT_EQ(PaasdagGregoriaans(1981), (TPaasdag{4, 19}));
    EXPECT_EQ(PaasdagGregoriaans(1954), (TPaasdag{4, 18}));
    EXPECT_EQ(PaasdagGregoriaans(1989), (TPaasdag{3, 26}));
    EXPECT_EQ(PaasdagGregoriaans(2024), (TPaasdag{3, 31}));
}

// Every accepted year in both calendars: a Sunday between 22 March and 25 April of its
// own calendar, and the day other published methods give.
TEST(Pasen, EveryYearIsASundayInRangeAndAgreesWithMeeus)
{
    for (int year = 1; year <= 4000; ++year) {
        const TPaasdag g = PaasdagGregoriaans(year);
        const TPaasdag j = PaasdagJuliaans(year);
        for (const TPaasdag p : {g, j}) {
            const int inMarch = p.maand == 3 ? p.dag : p.dag + 31;
            ASSERT_TRUE(p.maand == 3 || p.maand == 4) << year;
            ASSERT_GE(inMarch, 22) << year;
            ASSERT_LE(inMarch, 31 + 25) << year;
        }
        ASSERT_EQ(WeekdayFromJdn(JdnFromGregorian({year, g.maand, g.dag})), 0) << year;
        ASSERT_EQ(WeekdayFromJdn(JdnFromJulian({year, j.maand, j.dag})), 0) << year;
        ASSERT_EQ((TRefDate{year, j.maand, j.dag}), JulianEasterMeeus(year)) << year;
        if (year >= 1583) {
            ASSERT_EQ((TRefDate{year, g.maand, g.dag}), GregorianEasterMeeus(year)) << year;
        }
    }
}

// The Gregorian formula carried back before the calendar began, year 0 included. Meeus's
// moon correction (B - (B + 8) / 25 + 1) / 3 is one more than Oudin's in the centuries 2, 5,
// 8, 11 and 14, where Oudin's (C - 17) / 25 rounds to 0 rather than -1 (216: 21 April by
// Meeus, 24 March here), so Meeus is compared in the other centuries.
TEST(Pasen, GregorianYearsBeforeTheReformAgreeWithOudinAndElsewhereWithMeeus)
{
    for (int year = 0; year < 1583; ++year) {
        const TPaasdag g = PaasdagGregoriaans(year);
        ASSERT_EQ(g, GregorianEasterUsno(year)) << year;
        if (year / 100 % 3 != 2) {
            ASSERT_EQ((TRefDate{year, g.maand, g.dag}), GregorianEasterMeeus(year)) << year;
        }
    }
}

} // namespace
