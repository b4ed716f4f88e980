// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pasen.h"

constinit TDateTime PaasDatum = 0;
constinit Kalender PaasKalender = Kalender::Gregoriaans;

namespace {

// The Dutch sentence naming Easter Sunday of a year.
QString PaasZin(std::int32_t jaar, TPaasdag paasdag)
{
    return QStringLiteral("Paaszondag in het jaar %1 is de %2%3")
        .arg(QString::number(jaar), QString::number(paasdag.dag),
             paasdag.maand == 3 ? QStringLiteral("de Maart.") : QStringLiteral("de April."));
}

void Bewaar(Kalender kalender, std::int32_t jaar, TPaasdag paasdag, QString &text)
{
    text = PaasZin(jaar, paasdag);
    // Year 0 has no date value: the encoding throws and the last Easter Sunday stays.
    PaasDatum = EncodeDate(jaar, paasdag.maand, paasdag.dag);
    PaasKalender = kalender;
}

} // namespace

void PasenJuliaans(std::int32_t year, QString &text)
{
    Bewaar(Kalender::Juliaans, year, PaasdagJuliaans(year), text);
}

void PasenGregoriaans(std::int32_t year, QString &text)
{
    Bewaar(Kalender::Gregoriaans, year, PaasdagGregoriaans(year), text);
}

void Pasen(Kalender kalender, std::int32_t jaar, QString &text)
{
    if (kalender == Kalender::Gregoriaans)
        PasenGregoriaans(jaar, text);
    else
        PasenJuliaans(jaar, text);
}
