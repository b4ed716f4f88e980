// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

QString PosixLocaleName(const char *category)
{
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QLocale PosixLocale(QStringView name)
{
    // language[_territory][.codeset][@modifier]; Qt reads the first two parts.
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'.' && name[end] != u'@')
        ++end;
    const QStringView base = name.first(end);
    if (base.isEmpty() || base == u"C" || base == u"POSIX")
        return QLocale::c();
    return QLocale(base);
}

TShortDateFormat::TShortDateFormat(const QLocale &locale)
    : m_locale(locale)
    , m_pattern(locale.language() == QLocale::C ? QString() : locale.dateFormat(QLocale::ShortFormat))
{
    if (m_pattern.isEmpty()) {
        m_locale = QLocale::c();
        m_pattern = FallbackPattern;
    }
}

TShortDateFormat TShortDateFormat::User()
{
#ifdef Q_OS_WIN
    return TShortDateFormat(QLocale::system());
#else
    return TShortDateFormat(PosixLocale(PosixLocaleName("LC_TIME")));
#endif
}

QString TShortDateFormat::format(QDate date, QCalendar calendar) const
{
    return m_locale.toString(date, m_pattern, calendar);
}
