// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

// Picks a date pattern and the locale that supplies its names, then writes dates with the two. A C
// locale is handed on as an empty pattern, which the second constructor turns into the fallback.
QString PosixLocaleName(const char *category)
{
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

TShortDateFormat::TShortDateFormat(const QLocale &locale)
    : TShortDateFormat(locale, locale.language() == QLocale::C ? QString() : locale.dateFormat(QLocale::ShortFormat))
{
}

TShortDateFormat::TShortDateFormat(const QLocale &locale, const QString &pattern)
    : m_locale(locale)
    , m_pattern(pattern)
{
    if (m_pattern.isEmpty()) {
        // Both change together: a German locale given without a pattern loses its language too.
        m_locale = QLocale::c();
        m_pattern = FallbackPattern;
    }
}

QString TShortDateFormat::format(QDate date, QCalendar calendar) const
{
    return m_locale.toString(date, m_pattern, calendar);
}
