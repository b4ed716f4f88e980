// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's tests start from a fresh window each, with its controls at hand.

#include "form1.h"
#include "messageboxes.h"
#include "pasen.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendar>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

class Form1Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test stands for a fresh start of the program.
        PaasDatum = 0;
        PaasKalender = Kalender::Gregoriaans;
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edit = Find<QLineEdit>("Edit1");
        memo = Find<QPlainTextEdit>("Memo1");
        button1 = Find<QPushButton>("Button1");
        button2 = Find<QPushButton>("Button2");
        gregoriaans = Find<QRadioButton>("Gregoriaans");
        juliaans = Find<QRadioButton>("Juliaans");
        image2 = Find<QLabel>("Image2");
    }

    void TearDown() override { form.reset(); }

    template <class T>
    T *Find(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void Type(const QString &year)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, year);
    }

    TBoxSeen Click(QWidget *w)
    {
        return boxes.Open([w] { QTest::mouseClick(w, Qt::LeftButton); });
    }

    // Alt plus a button's mnemonic, typed into whatever has the focus.
    TBoxSeen PressMnemonic(Qt::Key key)
    {
        return boxes.Open([&] { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); });
    }

    TBoxSeen Compute(const QString &year) { return Type(year), Click(button1); }

    QStringList MemoLines() const { return memo->toPlainText().split(QLatin1Char('\n')); }

    // Unchecks both calendars, as if the start-up selection were missing.
    void ClearCalendar()
    {
        for (QRadioButton *r : {gregoriaans, juliaans}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }

    TMessageBoxes boxes;
    std::unique_ptr<TForm1> form;
    QLineEdit *edit = nullptr;
    QPlainTextEdit *memo = nullptr;
    QPushButton *button1 = nullptr;
    QPushButton *button2 = nullptr;
    QRadioButton *gregoriaans = nullptr;
    QRadioButton *juliaans = nullptr;
    QLabel *image2 = nullptr;
};

// A day in the short date format of the tests' locale, C: on Linux the fallback M/d/yy; under
// wine the C locale reaches Windows as English (United States), whose format is M/d/yyyy.
QString Kort(int y, int m, int d, QCalendar calendar = QCalendar());

// The feast days listed from Easter Sunday (y, m, d) in the Gregorian calendar.
QStringList Listing(int y, int m, int d);

// 2/14/24, 5/9/24, 5/20/24 and 5/30/24 on Linux.
extern const QStringList Listing2024;
// Before any computation: the days around 30 December 1899, 11/14/99 to 2/28/00 on Linux.
extern const QStringList ListingDayZero;

// Qt's offscreen platform on Windows finds no fonts at all; the real window is checked there
// end to end.
#define SKIP_WITHOUT_FONTS()                 \
    if (QFontDatabase::families().isEmpty()) \
    GTEST_SKIP() << "this platform has no fonts"
