// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computus.h"
#include "feestdagen.h"
#include "localeenvironment.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Checks the listing FeestdagRegels makes from the date value of Easter, and the short date format
// its dates are written in. The format tests cover the sources of the pattern: a given locale, the
// locale variables of the environment, or the regional setting on Windows. The listing tests get
// Easter's date value from a real computation, or use 0 for the state before one, and compare
// whole listings as std::string. The last test recounts every listed day through Julian day
// numbers for years 1 to 4000 in both calendars.
std::vector<std::string> Lines(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

std::vector<std::string> Listing(const std::string &ash, const std::string &ascension, const std::string &whitMonday,
                                 const std::string &corpusChristi)
{
    return {"-----------------------", "Aswoensdag: " + ash, "Hemelvaartsdag: " + ascension,
            "Pinkstermaandag: " + whitMonday, "Sacrementsdag: " + corpusChristi};
}

// Pasen leaves its result in the global PaasDatum, which is read back here at once; the sentence
// in text is dropped. Each call therefore overwrites the value of the one before.
TDateTime Easter(Kalender kalender, int year)
{
    QString text;
    Pasen(kalender, year, text);
    return PaasDatum;
}

TEST(ShortDateFormat, FallsBackToMonthDayYearWithoutAUserLocale)
{
    EXPECT_EQ(TShortDateFormat(QLocale::c()).pattern().toStdString(), "M/d/yy");
    EXPECT_EQ(TShortDateFormat(QLocale(QStringLiteral("C"))).pattern().toStdString(), "M/d/yy");
    EXPECT_EQ(TShortDateFormat(QLocale(QLocale::German, QLocale::Germany)).pattern().toStdString(), "dd.MM.yy");
}

// Dates follow LC_ALL, else LC_TIME, else LANG; the messages locale plays no part.
TEST(ShortDateFormat, ComesFromTheDateLocaleOfTheEnvironment)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "on Windows the date locale is the user's regional setting";
#endif
    struct Case
    {
        // TLocaleEnvironment pairs these with its Names by index, so the order must stay the same.
        // nullptr unsets a variable, whereas "" leaves it set but empty.
        std::array<const char *, 4> environment; // LC_ALL, LC_TIME, LC_MESSAGES, LANG
        const char *ashWednesday2024;
    };
    // An empty variable is passed over like an unset one, so "" in LC_ALL leaves the choice to
    // LC_TIME. A locale that is set but unknown is not: xx_YY gives the fallback format although
    // LANG names a Dutch one.
    const Case cases[] = {
        {{nullptr, "nl_NL.UTF-8", nullptr, "C.UTF-8"}, "14-02-2024"},
        {{nullptr, nullptr, "C", "nl_NL.UTF-8"}, "14-02-2024"},
        {{nullptr, "C", nullptr, "nl_NL.UTF-8"}, "2/14/24"},
        {{nullptr, "POSIX", "nl_NL.UTF-8", "nl_NL.UTF-8"}, "2/14/24"},
        {{nullptr, nullptr, "nl_NL.UTF-8", "C.UTF-8"}, "2/14/24"},
        {{nullptr, nullptr, nullptr, nullptr}, "2/14/24"},
        {{"C.UTF-8", "nl_NL.UTF-8", nullptr, "nl_NL.UTF-8"}, "2/14/24"},
        {{"de_DE.UTF-8", "nl_NL.UTF-8", nullptr, "C.UTF-8"}, "14.02.24"},
        {{"", "nl_NL.UTF-8", nullptr, "en_US.UTF-8"}, "14-02-2024"},
        {{nullptr, "", nullptr, "en_GB.UTF-8"}, "14/02/2024"},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, "2/14/24"},
        {{nullptr, "de_DE@euro", nullptr, "C.UTF-8"}, "14.02.24"},
        {{nullptr, "nl_BE.UTF-8", nullptr, "C.UTF-8"}, "14/02/2024"},
        {{nullptr, "xx_YY.UTF-8", nullptr, "nl_NL.UTF-8"}, "2/14/24"},
    };
    // Ash Wednesday is 46 days before Easter, so adding 46 below gives 31 March 2024, the Easter
    // that the listing is counted from.
    const TDateTime ashWednesday = EncodeDate(2024, 2, 14);
    for (const Case &c : cases) {
        // Must exist before User() is called below, which has to see this case's variables. Its
        // destructor restores the old ones at the end of each pass, so no case inherits from the
        // last.
        const TLocaleEnvironment environment(c.environment);
        SCOPED_TRACE(environment.Shown());
        EXPECT_EQ(Lines(FeestdagRegels(ashWednesday + 46, Kalender::Gregoriaans, TShortDateFormat::User()))[1],
                  std::string("Aswoensdag: ") + c.ashWednesday2024);
    }
}

// A regional format with month names writes them alike in both calendars, and the era code,
// which has no place here, leaves no space behind: the names are Windows' own in both. Run in a
// Dutch user locale, where Windows and Qt can abbreviate March differently (wine 8: "mrt.").
TEST(ShortDateFormat, RegionalFormatNamesMonthsAlikeInBothCalendars)
{
#ifndef Q_OS_WIN
    GTEST_SKIP() << "the regional setting is Windows'";
#else
    ASSERT_EQ(QLocale::system().language(), QLocale::Dutch);
    // Keeps the user's own setting, because the cases below overwrite it for the whole user
    // account and not just for this process.
    wchar_t before[80] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before, 80), 0);
    // Windows' own names, whichever its release (wine's follow a newer CLDR than Qt 6.4's did).
    const auto name = [](LCTYPE type) {
        // If the lookup fails the zeroed buffer yields an empty string, which the assertion on wed
        // and mar then catches.
        wchar_t text[80] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 80);
        return QString::fromWCharArray(text).toStdString();
    };
    const std::string wed = name(LOCALE_SABBREVDAYNAME3), mar = name(LOCALE_SABBREVMONTHNAME3);
    ASSERT_FALSE(wed.empty() || mar.empty());
    struct Case
    {
        const wchar_t *setting;
        std::string gregorian; // Wednesday 5 March 2025
        // The Julian calendar runs 13 days behind in 2024, so the Gregorian 20 March passed in
        // below is written as 7 March.
        std::string julian; // Wednesday 7 March 2024, Julian
    };
    // The era code stands once at the end and once at the start, so a space left over on either
    // side would show.
    const Case cases[] = {
        {L"ddd d MMM yyyy", wed + " 5 " + mar + " 2025", wed + " 7 " + mar + " 2024"},
        {L"dddd d MMMM yyyy gg", "woensdag 5 maart 2025", "woensdag 7 maart 2024"},
        {L"gg d-M-yyyy", "5-3-2025", "7-3-2024"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.setting).toStdString());
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, c.setting));
        // Made anew for each case, after the setting has changed, so that it picks up the new
        // pattern.
        const TShortDateFormat format = TShortDateFormat::User();
        EXPECT_EQ(format.format(QDate(2025, 3, 5), QCalendar()).toStdString(), c.gregorian);
        EXPECT_EQ(format.format(QDate(2024, 3, 20), QCalendar(QCalendar::System::Julian)).toStdString(), c.julian);
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before);
#endif
}

struct ListingCase
{
    const char *name;
    Kalender kalender;
    int year; // 0: before any computation, from date value 0
    std::vector<std::string> expected;
};

TEST(Feestdagen, ListingInTheFallbackFormat)
{
    const TShortDateFormat format(QLocale::c());
    const ListingCase cases[] = {
        {"before any computation", Kalender::Gregoriaans, 0, Listing("11/14/99", "2/7/00", "2/18/00", "2/28/00")},
        {"2024 Gregorian", Kalender::Gregoriaans, 2024, Listing("2/14/24", "5/9/24", "5/20/24", "5/30/24")},
        {"2025 Gregorian", Kalender::Gregoriaans, 2025, Listing("3/5/25", "5/29/25", "6/9/25", "6/19/25")},
        // Counted in the Julian calendar, whose 1900 is a leap year: Ash Wednesday is the 23rd.
        {"1900 Julian", Kalender::Juliaans, 1900, Listing("2/23/00", "5/18/00", "5/29/00", "6/8/00")},
        // A day a Gregorian date cannot hold.
        {"3900 Julian", Kalender::Juliaans, 3900, Listing("2/29/00", "5/24/00", "6/4/00", "6/14/00")},
    };
    for (const ListingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Year 0 cannot be encoded as a date and would raise an error, so it serves as the marker
        // for date value 0, which is 30 December 1899.
        const TDateTime pasen = c.year == 0 ? 0.0 : Easter(c.kalender, c.year);
        EXPECT_EQ(Lines(FeestdagRegels(pasen, c.kalender, format)), c.expected);
    }
}

TEST(Feestdagen, ListingInARealLocalesFormat)
{
    // This format writes years in full, so it tells 1899 from 1999 and 3900 from 1900, which the
    // two-digit fallback cannot.
    const TShortDateFormat dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(Lines(FeestdagRegels(Easter(Kalender::Gregoriaans, 2024), Kalender::Gregoriaans, dutch)),
              Listing("14-02-2024", "09-05-2024", "20-05-2024", "30-05-2024"));
    EXPECT_EQ(Lines(FeestdagRegels(0.0, Kalender::Gregoriaans, dutch)),
              Listing("14-11-1899", "07-02-1900", "18-02-1900", "28-02-1900"));
    EXPECT_EQ(Lines(FeestdagRegels(Easter(Kalender::Juliaans, 3900), Kalender::Juliaans, dutch)),
              Listing("29-02-3900", "24-05-3900", "04-06-3900", "14-06-3900"));

    const TShortDateFormat american(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Lines(FeestdagRegels(Easter(Kalender::Gregoriaans, 2025), Kalender::Gregoriaans, american)),
              Listing("3/5/25", "5/29/25", "6/9/25", "6/19/25"));
}

// Every year in both calendars: read each listed date back and check it against Julian day
// numbers counted independently from Easter Sunday, and its weekday.
TEST(Feestdagen, EveryYearListsTheRightDaysOnTheRightWeekdays)
{
    const TShortDateFormat format(QLocale::c());
    const QRegularExpression line(QStringLiteral("^[A-Za-z]+: (\\d+)/(\\d+)/(\\d\\d)$"));
    // In the order of Feestdagen, counted from Sunday as 0. The offsets agree: 39 days after a
    // Sunday leaves 39 mod 7 = 4, a Thursday, and 50 leaves 1, a Monday.
    const int weekday[] = {3, 4, 1, 4}; // Wednesday, Thursday, Monday, Thursday
    for (const Kalender kalender : {Kalender::Gregoriaans, Kalender::Juliaans}) {
        const bool julian = kalender == Kalender::Juliaans;
        for (int year = 1; year <= 4000; ++year) {
            const TPaasdag p = julian ? PaasdagJuliaans(year) : PaasdagGregoriaans(year);
            // Easter's day is taken from the month and day functions and not from PaasDatum, so
            // the expected dates do not pass through the date value under test.
            const long easter = julian ? JdnFromJulian({year, p.maand, p.dag})
                                       : JdnFromGregorian({year, p.maand, p.dag});
            const QStringList lines = FeestdagRegels(Easter(kalender, year), kalender, format);
            ASSERT_EQ(lines.size(), 5);
            for (std::size_t i = 0; i < Feestdagen.size(); ++i) {
                const long jdn = easter + Feestdagen[i].dagenNaPasen;
                // Day numbers run on without gaps, so the offset can be added without regard to
                // month lengths or leap days. Converting back in the same calendar brings those in
                // again.
                const TRefDate want = julian ? JulianFromJdn(jdn) : GregorianFromJdn(jdn);
                const auto m = line.match(lines[int(i) + 1]);
                ASSERT_TRUE(m.hasMatch()) << lines[int(i) + 1].toStdString();
                // The captures are month, day, year, and TRefDate takes year, month, day. Only two
                // digits of the year are printed, so the expected year is cut down too: 3900
                // becomes 0.
                ASSERT_EQ((TRefDate{m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()}),
                          (TRefDate{want.year % 100, want.month, want.day}))
                    << year << (julian ? " Julian " : " Gregorian ") << lines[int(i) + 1].toStdString();
                ASSERT_EQ(WeekdayFromJdn(jdn), weekday[i]) << year;
            }
        }
    }
}

} // namespace
