#include "shortdateformat.h"

TShortDateFormat::TShortDateFormat(const QLocale &locale)
    : m_locale(locale)
    , m_pattern(locale.language() == QLocale::C ? QString() : locale.dateFormat(QLocale::ShortFormat))
{
    if (m_pattern.isEmpty()) {
        m_locale = QLocale::c();
        m_pattern = FallbackPattern;
    }
}

QString TShortDateFormat::format(QDate date, QCalendar calendar) const
{
    return m_locale.toString(date, m_pattern, calendar);
}
