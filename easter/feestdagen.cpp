// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feestdagen.h"

namespace {

// Qt's calendar for one of ours.
QCalendar QtKalender(Kalender kalender)
{
    return QCalendar(kalender == Kalender::Juliaans ? QCalendar::System::Julian : QCalendar::System::Gregorian);
}

// Easter Sunday as a day of its own calendar. A Julian Easter is stored with its Julian
// month and day, so it is read back in the Julian calendar and the feast days are counted
// with Julian leap years.
QDate PaasQDate(TDateTime paasDatum, Kalender kalender)
{
    const TYmd d = DecodeDate(paasDatum);
    return QDate(d.year, d.month, d.day, QtKalender(kalender));
}

} // namespace

QStringList FeestdagRegels(TDateTime paasDatum, Kalender kalender, const TShortDateFormat &datum)
{
    const QDate pasen = PaasQDate(paasDatum, kalender);
    const QCalendar kal = QtKalender(kalender);
    QStringList regels{QString::fromUtf16(Scheidingslijn)};
    for (const TFeestdag &f : Feestdagen)
        regels << QString::fromUtf16(f.label) + datum.format(pasen.addDays(f.dagenNaPasen), kal);
    return regels;
}
