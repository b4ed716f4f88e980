// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's actions: the Easter sentence, the input checks, the feast-day listings and the
// information text.

#include "form1test.h"

#include "application.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Drives the window as a user does, by typing a year, clicking and pressing mnemonics, and checks
// the output area, the boxes that open and the stored date. Computing an Easter Sunday replaces
// the memo's text and stores the day in PaasDatum; the feast-day listing reads that day and
// appends five lines. The order of actions therefore matters: a listing belongs to the last
// computation that succeeded, whatever the year field or the calendar buttons say by then. Input
// that is refused must leave both the memo and PaasDatum as they were.
TEST_F(Form1Test, EasterSentenceReplacesWhateverTheMemoHeld)
{
    // The year may be hexadecimal, with $ or 0x: FA0 is 15 * 256 + 10 * 16 = 4000. Leading blanks,
    // a plus sign and leading zeros are accepted too, and the sentence shows the plain number.
    // Julian results are dates in the Julian calendar itself: 22 April 2024 there is 5 May in the
    // Gregorian one.
    const std::tuple<QString, bool, QString> cases[] = {
        {QStringLiteral("2024"), false, QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")},
        {QStringLiteral("2024"), true, QStringLiteral("Paaszondag in het jaar 2024 is de 22de April.")},
        {QStringLiteral("4000"), false, QStringLiteral("Paaszondag in het jaar 4000 is de 9de April.")},
        {QStringLiteral("$FA0"), true, QStringLiteral("Paaszondag in het jaar 4000 is de 16de April.")},
        {QStringLiteral("0xfa0"), false, QStringLiteral("Paaszondag in het jaar 4000 is de 9de April.")},
        {QStringLiteral("  +0002025"), true, QStringLiteral("Paaszondag in het jaar 2025 is de 7de April.")},
    };
    for (const auto &[year, julian, sentence] : cases) {
        // Two lines of other text, so that a sentence appended to the memo, or put over one line
        // only, would not pass.
        memo->setPlainText(QStringLiteral("typed by the user\nand a second line"));
        (julian ? juliaans : gregoriaans)->click();
        const TBoxSeen box = Compute(year);
        EXPECT_FALSE(box.shown) << box.text.toStdString();
        EXPECT_EQ(memo->toPlainText(), sentence);
    }
}

TEST_F(Form1Test, InputProblemsShowOneBoxAndChangeNothing)
{
    const QString notAYear = QStringLiteral("De invoer moet een jaartal zijn!");
    const QString outOfRange = QStringLiteral("Over dit jaar kan geen voorspelling worden gemaakt!");
    const QString noCalendar = QStringLiteral("Kies een kalender!");
    struct Case
    {
        QString year;
        // False: neither calendar button is checked.
        bool calendar;
        QString message;
    };
    // Text that is no number is reported before a year out of range, and a missing calendar last:
    // abc and 5000 without a calendar still get their own messages. The lowest 32-bit number,
    // -2147483648, is read and found out of range, while 2147483648, one above the highest, counts
    // as no number. A trailing blank is refused, though leading ones are accepted.
    const Case cases[] = {
        {QStringLiteral("4001"), true, outOfRange},
        {QStringLiteral("-1"), true, outOfRange},
        {QStringLiteral("$FFFFFFFF"), true, outOfRange},
        {QStringLiteral("-2147483648"), true, outOfRange},
        {QStringLiteral("2147483648"), true, notAYear},
        {QStringLiteral("2024 "), true, notAYear},
        {QStringLiteral("20 24"), true, notAYear},
        {QStringLiteral("2024a"), true, notAYear},
        {QString(), true, notAYear},
        {QStringLiteral("2024"), false, noCalendar},
        {QStringLiteral("abc"), false, notAYear},
        {QStringLiteral("5000"), false, outOfRange},
    };
    // Gives the memo and PaasDatum something to lose: one sentence and a listing of five lines,
    // six lines in all.
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QString before = memo->toPlainText();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        if (!c.calendar)
            ClearCalendar();
        Type(c.year);
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.caption, QStringLiteral("ERROR!"));
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
        EXPECT_EQ(memo->toPlainText(), before);
        // 31 March 2024, counted in days from 30 December 1899.
        EXPECT_EQ(PaasDatum, 45382.0);
        EXPECT_EQ(edit->text(), c.year);
        EXPECT_EQ(gregoriaans->isChecked(), c.calendar);
        EXPECT_FALSE(juliaans->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), edit) << "focus goes back where it was";
        // Undoes ClearCalendar, as the next row may need a calendar chosen.
        gregoriaans->setChecked(true);
    }
    // The listing still works on the last Easter Sunday.
    PressMnemonic(Qt::Key_A);
    EXPECT_EQ(MemoLines().mid(6), Listing2024);
}

// Year 0 gets none of the messages for wrong input: it fails later, when the date is encoded. The
// box is therefore the application's general one, with the program's title as its caption and the
// critical icon, where input problems show ERROR! and no icon.
TEST_F(Form1Test, YearZeroShowsTheErrorBoxAndTheProgramGoesOn)
{
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    for (const bool julian : {false, true}) {
        (julian ? juliaans : gregoriaans)->click();
        const TBoxSeen box = Compute(QStringLiteral("0"));
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
        EXPECT_EQ(box.text, QStringLiteral("Invalid argument to date encode."));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
        // Still Easter 2024 after either calendar, so the failure came before anything was stored.
        EXPECT_EQ(PaasDatum, 45382.0);
    }
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/usr/bin/paaszondag")), QStringLiteral("paaszondag"));
    juliaans->click();
    // A computation after the two failures works as usual, so they left nothing behind that blocks
    // the window.
    ASSERT_FALSE(Compute(QStringLiteral("2025")).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2025 is de 7de April."));
}

TEST_F(Form1Test, FeastListingsAppendBelowEachOther)
{
    // Before any computation: the days around 30 December 1899.
    QTest::mouseClick(button2, Qt::LeftButton);
    // The first listing in an empty memo starts on its first line, with no blank line above it.
    EXPECT_EQ(memo->toPlainText(), ListingDayZero.join(QLatin1Char('\n')));
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    // Neither the year text nor the calendar is read by the listing.
    Type(QStringLiteral("1900"));
    // Changes the choice without computing, so PaasDatum keeps the Gregorian Easter Sunday of
    // 2024.
    juliaans->click();
    QTest::mouseClick(button2, Qt::LeftButton);
    // Eleven lines: the sentence and two equal listings. The listing from before the computation
    // is gone, because the sentence replaced it.
    EXPECT_EQ(MemoLines(),
              QStringList{QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")} + Listing2024 + Listing2024);
}

TEST_F(Form1Test, JulianListingCountsJulianDays)
{
    // 1900 tells the calendars apart, being a leap year in the Julian one only. Easter Sunday is 9
    // April there, and 46 days back, past 29 February, is 23 February; without that leap day it
    // would be 22 February. The other days lie 39, 50 and 60 days after Easter.
    juliaans->click();
    ASSERT_FALSE(Compute(QStringLiteral("1900")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QCalendar julian(QCalendar::System::Julian);
    EXPECT_EQ(
        MemoLines().mid(1),
        (QStringList{QStringLiteral("-----------------------"), "Aswoensdag: " + Kort(1900, 2, 23, julian),
                     "Hemelvaartsdag: " + Kort(1900, 5, 18, julian), "Pinkstermaandag: " + Kort(1900, 5, 29, julian),
                     "Sacrementsdag: " + Kort(1900, 6, 8, julian)}));
}

// The listing reads the user's short date format when it is made: a changed setting shows in
// the next one. On Windows that is the regional setting, elsewhere the environment.
TEST_F(Form1Test, ShortDateFormatIsTheOneInForceAtTheListing)
{
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
#ifdef Q_OS_WIN
    wchar_t before[80] = {};
    // Stops the test before the setting is changed if the old one could not be read, as there
    // would be nothing to put back.
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before, 80), 0);
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, L"yyyy.MM.dd"));
    QTest::mouseClick(button2, Qt::LeftButton);
    // This is the user's own setting, which outlasts the test program, so it is put back straight
    // after the listing and before the comparison.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before);
    const QStringList expected{"-----------------------", "Aswoensdag: 2024.02.14", "Hemelvaartsdag: 2024.05.09",
                               "Pinkstermaandag: 2024.05.20", "Sacrementsdag: 2024.05.30"};
#else
    const QByteArray before = qgetenv("LC_ALL");
    // LC_ALL overrides the other locale variables, so the format does not depend on how the
    // machine is set up.
    qputenv("LC_ALL", "nl_NL.UTF-8");
    QTest::mouseClick(button2, Qt::LeftButton);
    qputenv("LC_ALL", before);
    const QStringList expected{"-----------------------", "Aswoensdag: 14-02-2024", "Hemelvaartsdag: 09-05-2024",
                               "Pinkstermaandag: 20-05-2024", "Sacrementsdag: 30-05-2024"};
#endif
    // Leaves out the sentence. From 31 March 2024 the dates are 46 days back, 14 February, and 39,
    // 50 and 60 days on: 9, 20 and 30 May.
    EXPECT_EQ(MemoLines().mid(1), expected);
}

TEST_F(Form1Test, TenThousandListingsLeaveFiftyThousandLinesAndAWorkingWindow)
{
    // Stops at the first failure: a wrongly bound button would open a box on every click.
    for (int i = 0; i < 10'000 && !HasFailure(); ++i)
        QTest::mouseClick(button2, Qt::LeftButton);
    // Five lines for each of the 10,000 clicks. The line ends number one fewer, as the last line
    // has none.
    EXPECT_EQ(memo->document()->blockCount(), 50'000);
    EXPECT_EQ(memo->toPlainText().count(QLatin1Char('\n')), 49'999);
    EXPECT_EQ(MemoLines().mid(49'995), ListingDayZero);
    // Still answering: events are handled and the Easter command works.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
}

TEST_F(Form1Test, NewListingsComeIntoViewWhereverTheMemoWasScrolled)
{
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(button2, Qt::LeftButton);
    QScrollBar *bar = memo->verticalScrollBar();
    // If the ten listings fitted in the view there would be nothing to scroll, and the checks
    // below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    PressMnemonic(Qt::Key_A);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Looks up the line drawn 4 pixels inside the bottom left corner: the listing's last line must
    // really be visible there, besides the scroll bar standing at its end.
    EXPECT_EQ(memo->cursorForPosition(QPoint(4, memo->viewport()->height() - 4)).block().text(), ListingDayZero.back());
}

TEST_F(Form1Test, InformationPictureShowsTheText)
{
    const QString expected = QString::fromUtf8(
        "De data van de feestdagen die samenhangen met Pasen(zoals Carnaval, Hemelvaart en Pinksteren) "
        "worden berekend volgens de kerkelijke (christelijke) kalender. Het is dus belangrijk om te weten "
        "wanneer het Pasen is en hoe die datum berekend wordt. Grof gezegd valt Pasen op de eerste zondag "
        "na de volle maan na het begin van de lente (21 maart), maar geheel nauwkeurig is die definitie "
        "niet. De christelijke kerk gebruikt (van oudsher) een iets ingewikkeldere methode. Dit Programma "
        "berekend paaszondag voor de juliaanse kalender door de formule van C.F.Gau\xc3\x9f, en voor de "
        "gregoriaanse kalender door de formule van Oudin.");
    // Marks the year field and the memo with known texts, to show that opening the information
    // changes neither.
    Type(QStringLiteral("1234"));
    memo->setPlainText(QStringLiteral("unchanged"));
    const TBoxSeen box = Click(image2);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, QStringLiteral("Informatie over het programma"));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("unchanged"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    // A click on the background picture does nothing.
    EXPECT_FALSE(Click(Find<QWidget>("Image1")).shown);
}

TEST_F(Form1Test, InformationPictureOpensOnlyForALeftClickOnIt)
{
    struct Case
    {
        const char *name;
        Qt::MouseButton button;
        // Where the button is let go, in the picture's own coordinates; the press is at (16, 16)
        // in each row.
        QPoint release;
        bool opens;
    };
    const Case cases[] = {
        {"left click", Qt::LeftButton, {16, 16}, true},
        {"left press, released outside", Qt::LeftButton, {60, 16}, false},
        {"right click", Qt::RightButton, {16, 16}, false},
        {"middle click", Qt::MiddleButton, {16, 16}, false},
    };
    for (const Case &c : cases) {
        // Press and release both happen while boxes are watched for, so one opened by the press
        // alone would be seen too, as in the row that lets go outside the picture.
        const TBoxSeen box = boxes.Open([&] {
            QTest::mousePress(image2, c.button, {}, QPoint(16, 16));
            QTest::mouseRelease(image2, c.button, {}, c.release);
        });
        EXPECT_EQ(box.shown, c.opens) << c.name;
    }
}

} // namespace
