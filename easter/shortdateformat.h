#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

// The user's short date format, and dates written in it.
class TShortDateFormat
{
public:
    // Month and day without leading zeros, two-digit year: used when the locale gives no format.
    static inline const QString FallbackPattern = QStringLiteral("M/d/yy");

    // The short date format of locale; the C locale stands for "no user locale".
    explicit TShortDateFormat(const QLocale &locale);

    const QString &pattern() const noexcept { return m_pattern; }

    // date written in the short format, as a day of calendar.
    QString format(QDate date, QCalendar calendar) const;

private:
    QLocale m_locale;
    QString m_pattern;
};
