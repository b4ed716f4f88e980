// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pasen.h"
#include "shortdateformat.h"

#include <QStringList>
#include <array>

struct TFeestdag
{
    const char16_t *label;
    int dagenNaPasen;
};

// The feast days that hang on Easter, in the order they are listed.
inline constexpr std::array<TFeestdag, 4> Feestdagen{{
    {u"Aswoensdag: ", -46},
    {u"Hemelvaartsdag: ", 39},
    {u"Pinkstermaandag: ", 50},
    {u"Sacrementsdag: ", 60},
}};

inline constexpr char16_t Scheidingslijn[] = u"-----------------------";

// The lines the feast-day listing appends: the separator, then each feast with its date.
QStringList FeestdagRegels(TDateTime paasDatum, Kalender kalender, const TShortDateFormat &datum);
