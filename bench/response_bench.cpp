// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from a click on a button to the updated output area, in-process on the offscreen
// platform, over a thousand clicks of each button.

#include "application.h"
#include "form1.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times two buttons of one form in turn: each click is timed and then checked, and the sorted
// times give a median and a 99th percentile. A failed check aborts the run, so figures come only
// from clicks that took effect.
void Report(const char *what, std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    // The rank is rounded down: of 1000 times, 0.5 picks index 499 and 0.99 index 989. Needs at
    // least one time.
    const auto at = [&](double q) { return nanoseconds[std::size_t(q * double(nanoseconds.size() - 1))] / 1000.0; };
    std::printf("%-34s clicks %zu  median %8.1f us  p99 %8.1f us\n", what, nanoseconds.size(), at(0.5), at(0.99));
}

template <class Check>
std::vector<qint64> Clicks(QPushButton *button, int count, Check updated)
{
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        // Read before the check, so that reading back the text is not counted.
        const qint64 elapsed = timer.nsecsElapsed();
        if (!updated(i))
            qFatal("the output area was not updated by click %d", i);
        times.push_back(elapsed);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede the application object, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *button1 = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = form.findChild<QPushButton *>(QStringLiteral("Button2"));
    const int clicks = 1000;

    // Gregorian Easter of 2024 is 31 March, the ending checked below; the Julian one, 22 April,
    // would fail.
    edit->setText(QStringLiteral("2024"));
    Report("Button1 (Easter sentence)",
           Clicks(button1, clicks, [&](int) { return memo->toPlainText().endsWith(QLatin1String("31de Maart.")); }));
    memo->clear();
    // Each click adds five lines, a separator and four feast days: 5 blocks after the first click,
    // 5000 after the last.
    Report("Button2 (feast days appended)",
           Clicks(button2, clicks, [&](int i) { return memo->document()->blockCount() == 5 * (i + 1); }));
    return 0;
}
