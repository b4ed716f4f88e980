// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "invoer.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Checks how a text becomes a number, and how that number with two calendar flags becomes either a
// request or an error. The first tests feed StrToInt32 signs, hexadecimal prefixes, the limits of
// 32 bits, stray characters and very long runs. The last gives LeesInvoer complete inputs, some
// with two faults at once, so that the order of its checks shows in which error comes back.
struct ParseCase
{
    QString text;
    // Empty means rejected; a special number would not do, since 0 and -1 are valid results.
    std::optional<std::int32_t> value;
};

TEST(StrToInt32, AcceptedAndRejectedForms)
{
    const auto no = std::nullopt;
    // Hexadecimal may fill 32 bits and is read as signed: $FFFFFFFF is -1 and its negation 1,
    // while -$80000000 wraps back to the least value. Decimal must fit the signed range, so
    // 2147483648 is refused. The least value is written -2147483647 - 1 because 2147483648 does
    // not fit an int.
    const ParseCase cases[] = {
        {QStringLiteral("2024"), 2024},
        {QStringLiteral("0002024"), 2024},
        {QStringLiteral("+2024"), 2024},
        {QStringLiteral("   2024"), 2024},
        {QStringLiteral("$7E8"), 2024},
        {QStringLiteral("0x7e8"), 2024},
        {QStringLiteral("0X7E8"), 2024},
        {QStringLiteral("x7e8"), 2024},
        {QStringLiteral("X7e8"), 2024},
        {QStringLiteral("$FA0"), 4000},
        {QStringLiteral("$fa0"), 4000},
        {QStringLiteral("0xfa0"), 4000},
        {QStringLiteral("xAbCdEf"), 0xabcdef},
        {QStringLiteral("$ffffffff"), -1},
        {QStringLiteral("-5"), -5},
        {QStringLiteral("5000"), 5000},
        {QStringLiteral("0"), 0},
        {QStringLiteral("-0"), 0},
        {QStringLiteral(" -$10"), -16},
        {QStringLiteral("$FFFFFFFF"), -1},
        {QStringLiteral("-$FFFFFFFF"), 1},
        {QStringLiteral("$000000007FFFFFFF"), 2147483647},
        {QStringLiteral("$80000000"), -2147483647 - 1},
        {QStringLiteral("-$80000000"), -2147483647 - 1},
        {QStringLiteral("$100000000"), no},
        {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral("-2147483648"), -2147483647 - 1},
        {QStringLiteral("2147483648"), no},
        {QStringLiteral("-2147483649"), no},
        {QStringLiteral("99999999999999999999"), no},
        {QString(), no},
        {QStringLiteral("   "), no},
        {QStringLiteral("+"), no},
        {QStringLiteral("-"), no},
        {QStringLiteral("$"), no},
        {QStringLiteral("x"), no},
        {QStringLiteral("0x"), no},
        {QStringLiteral("-0x"), no},
        {QStringLiteral("2024 "), no},
        {QStringLiteral("20 24"), no},
        {QStringLiteral("2024a"), no},
        {QStringLiteral("- 5"), no},
        {QStringLiteral("+-5"), no},
        {QStringLiteral("$-5"), no},
        {QStringLiteral("$7G8"), no},
        {QStringLiteral("1e3"), no},
        {QStringLiteral("2,024"), no},
        {QStringLiteral("\t2024"), no},
        {QStringLiteral("\u00a02024"), no},
        {QStringLiteral("2024\n"), no},
        {QStringLiteral("\u0662\u0660\u0662\u0664"), no}, // Arabic-Indic digits
        {QStringLiteral("\uff12\uff10\uff12\uff14"), no}, // fullwidth digits
        {QString(QChar(0)) + QStringLiteral("2024"), no},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StrToInt32(c.text), c.value);
    }
}

TEST(StrToInt32, LongTextsAreReadWithoutOverflow)
{
    EXPECT_EQ(StrToInt32(QString(1'000'000, QLatin1Char('9'))), std::nullopt);
    // Leading zeros must not count towards the size, so the length of the text cannot decide
    // overflow; the digits have to.
    EXPECT_EQ(StrToInt32(QString(1'000'000, QLatin1Char('0')) + QStringLiteral("2024")), 2024);
    EXPECT_EQ(StrToInt32(QStringLiteral("$") + QString(1'000'000, QLatin1Char('0')) + QStringLiteral("FA0")), 4000);
    EXPECT_EQ(StrToInt32(QString(1'000'000, QLatin1Char(' '))), std::nullopt);
}

struct InputCase
{
    QString text;
    bool gregoriaans;
    bool juliaans;
    std::variant<TPaasvraag, TInvoerFout> outcome;
};

TEST(LeesInvoer, ChecksYearThenRangeThenCalendar)
{
    // Years 0 to 4000 pass, both ends included. $FFFFFFFF reads as -1 and is out of range, whereas
    // 2147483648 does not fit and counts as no year. The last three rows choose no calendar: 2024
    // reports that, but abc and 5000 report their earlier fault first.
    const InputCase cases[] = {
        {QStringLiteral("2024"), true, false, TPaasvraag{2024, Kalender::Gregoriaans}},
        {QStringLiteral("2024"), false, true, TPaasvraag{2024, Kalender::Juliaans}},
        {QStringLiteral("0"), true, false, TPaasvraag{0, Kalender::Gregoriaans}},
        {QStringLiteral("4000"), false, true, TPaasvraag{4000, Kalender::Juliaans}},
        {QStringLiteral("$FA0"), true, false, TPaasvraag{4000, Kalender::Gregoriaans}},
        {QStringLiteral("4001"), true, false, TInvoerFout::BuitenBereik},
        {QStringLiteral("-1"), true, false, TInvoerFout::BuitenBereik},
        {QStringLiteral("$FFFFFFFF"), true, false, TInvoerFout::BuitenBereik},
        {QStringLiteral("-2147483648"), true, false, TInvoerFout::BuitenBereik},
        {QStringLiteral("2147483648"), true, false, TInvoerFout::GeenJaartal},
        {QStringLiteral("2024 "), true, false, TInvoerFout::GeenJaartal},
        {QString(), true, false, TInvoerFout::GeenJaartal},
        {QStringLiteral("2024"), false, false, TInvoerFout::GeenKalender},
        {QStringLiteral("abc"), false, false, TInvoerFout::GeenJaartal},
        {QStringLiteral("5000"), false, false, TInvoerFout::BuitenBereik},
    };
    for (const InputCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " G=" << c.gregoriaans << " J=" << c.juliaans);
        const auto outcome = LeesInvoer(c.text, c.gregoriaans, c.juliaans);
        // The variant compares which alternative it holds as well as the content, so an error
        // never equals a request.
        EXPECT_EQ(outcome, c.outcome);
    }
}

} // namespace
