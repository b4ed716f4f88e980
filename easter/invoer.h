// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kalender.h"

#include <QStringView>
#include <cstdint>
#include <optional>
#include <variant>

// The integer a text stands for, or nothing when it is not one. Accepted: leading spaces,
// an optional sign, then decimal digits within the 32-bit range, or "$", "x", "X", "0x" or
// "0X" and at most eight significant hex digits read as a two's-complement pattern (the
// sign negates that). Nothing may follow the last digit.
std::optional<std::int32_t> StrToInt32(QStringView text) noexcept;

inline constexpr std::int32_t EerstePaasjaar = 0;
inline constexpr std::int32_t LaatstePaasjaar = 4000;

// What is wrong with the input; the window says it in words.
enum class TInvoerFout {
    GeenJaartal, // the text is no integer
    BuitenBereik, // the year lies outside EerstePaasjaar..LaatstePaasjaar
    GeenKalender, // neither calendar is chosen
};

// What the user asks to reckon.
struct TPaasvraag
{
    std::int32_t jaar;
    Kalender kalender;
    friend bool operator==(const TPaasvraag &, const TPaasvraag &) = default;
};

// The request the input makes, or its first problem: the year text is checked before its
// range, and both before the calendar choice.
std::variant<TPaasvraag, TInvoerFout> LeesInvoer(QStringView jaartekst, bool gregoriaans, bool juliaans);
