// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caretblink.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// Counts the paint events a widget gets.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }

    // The paints during the next ms milliseconds.
    int During(int ms)
    {
        // Paints from before the call, such as those caused by a key press, do not count.
        m_paints = 0;
        QTest::qWait(ms);
        return m_paints;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a paint and 0 for any other event. Returning false lets the widget handle the
        // event as usual.
        m_paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int m_paints = 0;
};

TEST(CaretBlinkTimeout, AnIdleFieldStopsRedrawingUntilTheUserIsBack)
{
    QLineEdit edit;
    // A line edit holds 32,767 characters by default, which would cut off the 100,000 digits set
    // next.
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setText(QString(100'000, QLatin1Char('9')));
    edit.show();
    edit.activateWindow();
    // The caret blinks only in the focused field of an active window, so without this the counts
    // below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    TPaintCounter paints(&edit);

    QTest::keyClick(&edit, Qt::Key_End);
    const int flashTime = QApplication::cursorFlashTime();
    ASSERT_GT(flashTime, 0);
    // The flash time is one full on-and-off period; waiting 200 ms longer is sure to take in a
    // change of the caret.
    EXPECT_GT(paints.During(flashTime + 200), 0) << "the caret blinks";

    // Made only now, so that the flash time and the blinking above are measured without it.
    TCaretBlinkTimeout timeout(std::chrono::milliseconds(200));
    // Whatever brings the user back to the field starts the caret again.
    const std::pair<const char *, std::function<void()>> comebacks[] = {
        {"a key", [&] { QTest::keyClick(&edit, Qt::Key_Home); }},
        {"a click", [&] { QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(5, edit.height() / 2)); }},
    };
    for (const auto &[comeback, act] : comebacks) {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 2000)) << comeback;
        // Lets a last repaint, from the caret's stopping, go by before the count starts.
        QTest::qWait(100);
        EXPECT_EQ(paints.During(flashTime + 200), 0) << "idle before " << comeback << ": nothing is drawn";
        act();
        // Checked with no wait in between: the flash time must be back by the time the key or
        // click has been handled.
        EXPECT_EQ(QApplication::cursorFlashTime(), flashTime) << comeback;
        EXPECT_GT(paints.During(flashTime + 200), 0) << "blinking again after " << comeback;
    }
}

} // namespace
