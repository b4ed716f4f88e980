// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Per-call cost of the calculation: Easter Sunday in both calendars, the year parser and a
// whole feast-day listing.

#include "feestdagen.h"
#include "invoer.h"
#include "pasen.h"

#include <benchmark/benchmark.h>

namespace {

// Calls through a function pointer, so both calendars share one loop. The text string is reused
// from call to call, and DoNotOptimize keeps the compiler from dropping the result.
void Easter(benchmark::State &state, void (*routine)(std::int32_t, QString &))
{
    std::int32_t year = 1;
    QString text;
    for (auto _ : state) {
        routine(year, text);
        benchmark::DoNotOptimize(text);
        // Runs through 1 to 4000 and back to 1 (4000 % 4000 + 1). Year 0 must stay out: it has no
        // date value, so the routine would throw.
        year = year % 4000 + 1;
    }
}
BENCHMARK_CAPTURE(Easter, PasenGregoriaans, PasenGregoriaans);
BENCHMARK_CAPTURE(Easter, PasenJuliaans, PasenJuliaans);

void YearParser(benchmark::State &state, QString text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToInt32(text));
}
BENCHMARK_CAPTURE(YearParser, decimal, QStringLiteral("2024"));
// Passes through each optional part: spaces, sign, prefix and leading zeros, giving -4000.
BENCHMARK_CAPTURE(YearParser, hexadecimal, QStringLiteral("  -$00000FA0"));
BENCHMARK_CAPTURE(YearParser, rejected, QStringLiteral("2024 "));

void FeastListing(benchmark::State &state, Kalender kalender)
{
    const TShortDateFormat format(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QString text;
    // Called for its side effect: it sets the PaasDatum and PaasKalender that the loop reads.
    Pasen(kalender, 2024, text);
    for (auto _ : state)
        benchmark::DoNotOptimize(FeestdagRegels(PaasDatum, PaasKalender, format));
}
BENCHMARK_CAPTURE(FeastListing, Gregorian, Kalender::Gregoriaans);
BENCHMARK_CAPTURE(FeastListing, Julian, Kalender::Juliaans);

} // namespace

BENCHMARK_MAIN();
