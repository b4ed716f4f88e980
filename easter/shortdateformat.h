// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// The name of the locale for one category, as the C library reads it: LC_ALL, else the
// category's own variable (LC_TIME, LC_MESSAGES, ...), else LANG; an empty variable counts
// as unset. Empty when none is set.
QString PosixLocaleName(const char *category);

// The user's short date format, and dates written in it.
class TShortDateFormat
{
public:
    // Month and day without leading zeros, two-digit year: used when the locale gives no format.
    static inline const QString FallbackPattern = QStringLiteral("M/d/yy");

    // The short date format of locale; the C locale stands for "no user locale".
    explicit TShortDateFormat(const QLocale &locale);

    // pattern, with names from locale; an empty pattern stands for "no user locale".
    TShortDateFormat(const QLocale &locale, const QString &pattern);

    // The format of the user's date locale, read now: on Windows the regional setting, elsewhere
    // the environment as the C library reads it.
    static TShortDateFormat User();

    const QString &pattern() const noexcept { return m_pattern; }

    // date written in the short format, as a day of calendar.
    QString format(QDate date, QCalendar calendar) const;

private:
    QLocale m_locale;
    QString m_pattern;
};
