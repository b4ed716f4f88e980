// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1test.h"

QString Kort(int y, int m, int d, QCalendar calendar)
{
#ifdef Q_OS_WIN
    const QString pattern = QStringLiteral("M/d/yyyy");
#else
    const QString pattern = QStringLiteral("M/d/yy");
#endif
    // The calendar is passed twice, first to read y, m and d as a date in it, then to write that
    // day in the same calendar, so the numbers come out as given.
    return QLocale::c().toString(QDate(y, m, d, calendar), pattern, calendar);
}

QStringList Listing(int y, int m, int d)
{
    const QDate easter(y, m, d);
    const auto line = [&easter](const char *name, int days) {
        const QDate day = easter.addDays(days);
        return QLatin1String(name) + Kort(day.year(), day.month(), day.day());
    };
    // addDays carries the offsets across month ends: 46 days before 31 March 2024 is 14 February,
    // with 29 February counted.
    return {QStringLiteral("-----------------------"), line("Aswoensdag: ", -46), line("Hemelvaartsdag: ", 39),
            line("Pinkstermaandag: ", 50), line("Sacrementsdag: ", 60)};
}

const QStringList Listing2024 = Listing(2024, 3, 31);
const QStringList ListingDayZero = Listing(1899, 12, 30);
