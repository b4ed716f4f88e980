#pragma once

#include "datevalue.h"

#include <QString>
#include <cstdint>

enum class Kalender { Gregoriaans, Juliaans };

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

// Easter Sunday of Julian year y, by Gauss's formula.
constexpr TPaasdag PaasdagJuliaans(std::int32_t y) noexcept
{
    const int a = (19 * (y % 19) + 15) % 30;
    const int b = (2 * (y % 4) + 4 * (y % 7) + 6 * a + 6) % 7;
    return MaartDag(22 + a + b);
}

// Easter Sunday of Gregorian year y, by Oudin's formula. The quotients are taken in
// floating point and truncated toward zero, so C - 17 < 0 still gives K = 0.
constexpr TPaasdag PaasdagGregoriaans(std::int32_t y) noexcept
{
    const auto quotient = [](int a, int b) { return static_cast<int>(a / static_cast<double>(b)); };
    const int g = y % 19;
    const int c = quotient(y, 100);
    const int k = quotient(c - 17, 25);
    int i = (19 * g + c + 15 - quotient(c, 4) - quotient(c - k, 3)) % 30;
    if (i == 29)
        i = 28;
    else if (i == 28 && g > 10)
        i = 27;
    // The weekday sum can be negative; the weekday itself is its remainder in 0..6.
    int j = (3 * (y % 7) + 5 * (y % 4) + i + 2 - c + quotient(c, 4)) % 7;
    if (j < 0)
        j += 7;
    return MaartDag(i + 28 - j);
}

// The Easter Sunday of the last successful computation (0 until there is one), and the
// calendar its month and day belong to. A Julian day is stored as if it were Gregorian.
extern TDateTime PaasDatum;
extern Kalender PaasKalender;

// The Dutch sentence naming Easter Sunday of a year.
QString PaasZin(std::int32_t jaar, TPaasdag paasdag);

// Sets text to the sentence for the Julian Easter of year, then PaasDatum. Throws
// EConvertError (after text is set, before PaasDatum is touched) when the day has no date value.
void PasenJuliaans(std::int32_t year, QString &text);

// The same for the Gregorian calendar.
void PasenGregoriaans(std::int32_t year, QString &text);

// Runs the routine of the given calendar.
void Pasen(Kalender kalender, std::int32_t year, QString &text);
