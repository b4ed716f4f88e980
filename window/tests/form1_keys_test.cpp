// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: mnemonics, Tab order, the calendar group's arrow keys and F1.

#include "form1test.h"

#include "button.h"

namespace {

// None of Return, Enter and Escape may press a button or close the window, while the Alt mnemonics
// and Space must. Both halves are read from the memo, which grows by a known number of lines with
// each action.
TEST_F(Form1Test, MnemonicsSpaceEnterAndEscape)
{
    Type(QStringLiteral("2024"));
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        const TBoxSeen box = boxes.Open([&] { QTest::keyClick(edit, Qt::Key(key)); });
        EXPECT_FALSE(box.shown);
        // Each key is tried on a focused button too, since a push button can react to Enter there
        // even if the year field ignores it.
        button1->setFocus();
        QTest::keyClick(button1, Qt::Key(key));
        edit->setFocus();
    }
    // The year 2024 is valid, so if a key had pressed button1 the memo would now hold the Easter
    // sentence.
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(form->isVisible());

    EXPECT_FALSE(PressMnemonic(Qt::Key_B).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    PressMnemonic(Qt::Key_A);
    // The sentence from Alt+B is one line and the listing from Alt+A adds five, so 1 + 5 = 6;
    // Space on the button then makes 11.
    EXPECT_EQ(MemoLines().size(), 6);

    button2->setFocus();
    QTest::keyClick(button2, Qt::Key_Space);
    EXPECT_EQ(MemoLines().size(), 11);
}

TEST_F(Form1Test, TabVisitsTheControlsInOrderAndOnlyTheCheckedCalendar)
{
    // Starts from the year field and takes six steps round a ring of five stops, so the sixth name
    // must repeat the first and prove that the ring closes.
    const auto tabOrder = [&](bool backwards) {
        edit->setFocus();
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            // The key goes to whichever widget has the focus now, not to the year field, or the
            // walk would not advance as a user's does.
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // Memo1 is followed by Button2, so Tab leaves the memo instead of typing a tab character into
    // it.
    EXPECT_EQ(tabOrder(false), (QStringList{"Gregoriaans", "Button1", "Memo1", "Button2", "Edit1", "Gregoriaans"}));
    EXPECT_EQ(tabOrder(true), (QStringList{"Button2", "Memo1", "Button1", "Gregoriaans", "Edit1", "Button2"}));
    QTest::mouseClick(juliaans, Qt::LeftButton);
    EXPECT_TRUE(juliaans->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), juliaans) << "a click gives the calendar the focus";
    EXPECT_EQ(tabOrder(false), (QStringList{"Juliaans", "Button1", "Memo1", "Button2", "Edit1", "Juliaans"}));
    // Checked without taking the focus: the Tab stop still follows.
    gregoriaans->setChecked(true);
    EXPECT_EQ(tabOrder(true), (QStringList{"Button2", "Memo1", "Button1", "Gregoriaans", "Edit1", "Button2"}));
    // The arrow keys move within the group and select.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    // Stops the test here if Tab landed elsewhere, because the arrow key below is sent straight to
    // gregoriaans.
    ASSERT_EQ(QApplication::focusWidget(), gregoriaans);
    QTest::keyClick(gregoriaans, Qt::Key_Down);
    EXPECT_TRUE(juliaans->isChecked());
    EXPECT_FALSE(gregoriaans->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), juliaans);
}

TEST_F(Form1Test, F1OpensTheInformationFromTheKeyboard)
{
    for (QWidget *focus : std::initializer_list<QWidget *>{edit, button2, memo}) {
        focus->setFocus();
        const TBoxSeen box = boxes.Open([&] { QTest::keyClick(focus, Qt::Key_F1); });
        ASSERT_TRUE(box.shown) << focus->objectName().toStdString();
        EXPECT_EQ(box.caption, QStringLiteral("Informatie over het programma"));
        // Once the box is gone the focus must be back where F1 was pressed, so that typing can go
        // on.
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

TEST_F(Form1Test, QuickMnemonicPressesEachRunTheirActionInOrder)
{
    Type(QStringLiteral("2024"));
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(40);
    }
    // An empty document already counts one block, which the first listing fills, so ten listings
    // of five lines give 50 and not 51.
    EXPECT_EQ(memo->document()->blockCount(), 50) << "ten listings for ten presses";

    // Typed faster than any animation: Alt+A, Alt+A, Alt+B, Alt+A.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_A, Qt::Key_B, Qt::Key_A})
        QTest::keyClick(edit, key, Qt::AltModifier);
    // Waits twice the pressed look before reading the memo, so that an action run late or twice
    // would show up as well.
    QTest::qWait(TButton::PressedLook * 2);
    // Alt+B replaces all that the memo held, so of the whole burst its sentence and the listing of
    // the last Alt+A remain.
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")} + Listing2024);

    // A mouse click and Space right after the mnemonic count too.
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    QTest::mouseClick(button2, Qt::LeftButton);
    QTest::keyClick(button2, Qt::Key_Space);
    // One sentence plus four listings of five lines, 21 in all: the last of the burst, the
    // mnemonic, the click and Space.
    EXPECT_EQ(memo->document()->blockCount(), 1 + 4 * 5);
}

TEST_F(Form1Test, AMnemonicShowsTheButtonPressedForAMoment)
{
    // Taken before the key press, as the reference that later grabs must match pixel for pixel.
    const QImage raised = button2->grab().toImage();
    const auto looksRaised = [&] { return button2->grab().toImage() == raised; };
    // Waited for, not slept: a busy machine can be slow to draw, and the style animates into
    // the pressed state and out of it. The limit only ends a wait that would never end.
    constexpr int Limit = 5000;
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    // This wait has to come first: the button looks raised at the start, so waiting for the raised
    // look alone would succeed at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !looksRaised(); }, Limit)) << "pressed";
    EXPECT_TRUE(QTest::qWaitFor(looksRaised, Limit)) << "and up again";
}

// With two buttons in the group every arrow leads to the other one, also past the end: Down on
// juliaans goes round to gregoriaans.
TEST_F(Form1Test, ArrowKeysGoRoundTheCalendarGroup)
{
    struct Case
    {
        QRadioButton *from;
        Qt::Key key;
        QRadioButton *to;
    };
    const Case cases[] = {
        {gregoriaans, Qt::Key_Down, juliaans}, {gregoriaans, Qt::Key_Right, juliaans},
        {gregoriaans, Qt::Key_Up, juliaans},   {gregoriaans, Qt::Key_Left, juliaans},
        {juliaans, Qt::Key_Down, gregoriaans}, {juliaans, Qt::Key_Right, gregoriaans},
        {juliaans, Qt::Key_Up, gregoriaans},   {juliaans, Qt::Key_Left, gregoriaans},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + " key " + std::to_string(c.key));
        // Giving a radio button the focus from code does not check it, so both are set here; each
        // case then starts afresh, whatever the one before left behind.
        c.from->setChecked(true);
        c.from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.to->isChecked());
        EXPECT_FALSE(c.from->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
}

} // namespace
