// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

TShortDateFormat TShortDateFormat::User()
{
    // The user's regional setting; Qt asks Windows for its short date format on each call.
    const QLocale system = QLocale::system();
    // Qt leaves out the era code (gg), but not the space beside it.
    const QString pattern = system.dateFormat(QLocale::ShortFormat).simplified();
    // Windows names months in its own words for the Gregorian calendar only, and Qt in its own
    // for the others: Qt's words for the user's language serve both calendars.
    return TShortDateFormat(QLocale(system.name()), pattern);
}
