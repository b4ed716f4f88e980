// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a paste or the context menu brings into the year field.

#include "form1test.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

#include <functional>

namespace {

// The field holds at most 32,767 characters, as single-line fields do, so that a huge paste
// cannot freeze the window; what it keeps of a longer text is still refused as no year.
TEST_F(Form1Test, YearFieldHoldsAtMost32767Characters)
{
    EXPECT_EQ(edit->maxLength(), 32767);
    const struct
    {
        const char *how;
        std::function<void(const QString &)> enter;
    } ways[] = {
        {"set", [this](const QString &text) { edit->setText(text); }},
        {"pasted",
         [this](const QString &text) {
             edit->clear();
             edit->setFocus();
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto &way : ways) {
        way.enter(QString(100'000, QLatin1Char('7')));
        EXPECT_EQ(edit->text(), QString(32767, QLatin1Char('7'))) << way.how;
        const TBoxSeen box = Click(button1);
        EXPECT_EQ(box.text, QStringLiteral("De invoer moet een jaartal zijn!")) << way.how;
    }
}

// A single-line field keeps the first line of a paste, wherever the cursor stands, and leaves
// the cursor after what it kept; any of Unicode's mandatory line breaks ends the line. The
// grammar is otherwise untouched, and Ctrl+Z gives back the field as it was.
TEST_F(Form1Test, APasteKeepsItsFirstLine)
{
    const struct
    {
        const char *field; // the field before; "|" is the cursor
        const char *paste;
        const char *kept; // "|" is the cursor after the paste
        const char *message; // the box Alt+B opens, if any
    } cases[] = {
        {"|", "2024\n", "2024|", nullptr},
        {"|", "2024\r\n", "2024|", nullptr},
        {"|", "2024\r", "2024|", nullptr},
        {"|", "2024\u2029", "2024|", nullptr}, // a paragraph, as a word processor copies it
        {"|", "2024\u2028", "2024|", nullptr}, // a line separator
        {"|", "2024\u0085", "2024|", nullptr}, // next line
        {"|", "2024\v", "2024|", nullptr},
        {"|", "2024\f1999", "2024|", nullptr},
        {"|", "2024\n1999\n", "2024|", nullptr},
        {"|", " 2024\n", " 2024|", nullptr},
        {"2|4", "02\n99", "202|4", nullptr},
        {"20|", "24\r\n", "2024|", nullptr},
        {"|", "2024 \n", "2024 |", "De invoer moet een jaartal zijn!"},
        {"|", "\n2024", "|", "De invoer moet een jaartal zijn!"},
        {"|", "5000\n", "5000|", "Over dit jaar kan geen voorspelling worden gemaakt!"},
        {"|", "2024\u200b\n", "2024\u200b|", "De invoer moet een jaartal zijn!"}, // a zero-width space is no break
    };
    for (const auto &c : cases) {
        const QString field = QString::fromUtf8(c.field);
        const QString kept = QString::fromUtf8(c.kept);
        SCOPED_TRACE(QString::fromUtf8(c.paste).toUtf8().toPercentEncoding().toStdString());
        edit->setText(QString(field).remove(QLatin1Char('|')));
        edit->setFocus();
        edit->setCursorPosition(int(field.indexOf(QLatin1Char('|'))));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.paste));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString(kept).remove(QLatin1Char('|')));
        EXPECT_EQ(edit->cursorPosition(), kept.indexOf(QLatin1Char('|')));
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        EXPECT_EQ(box.text, QString::fromUtf8(c.message ? c.message : ""));
        if (!c.message) {
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString(field).remove(QLatin1Char('|'))) << "after Ctrl+Z";
    }
}

// Type 1999, select it all and bring in "2024" with a line ending, by any way there is: the
// field shows what a paste without the line ending would give, one Ctrl+Z gives back 1999 and
// Ctrl+Shift+Z the paste again.
TEST_F(Form1Test, UndoTakesBackAPasteThatHadALineBreak)
{
    const struct
    {
        const char *how;
        std::function<void()> bringIn;
        const char *shown;
    } ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }, "2024"},
        {"Shift+Insert", [this] { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }, "2024"},
        {"the context menu's Paste",
         [this] {
             const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
             for (QAction *action : menu->actions())
                 if (action->text().startsWith(QLatin1String("&Plakken")))
                     action->trigger();
         },
         "2024"},
        // A drop from elsewhere goes where it is dropped, here before the text.
        {"dropped",
         [this] {
             QMimeData data;
             data.setText(QStringLiteral("2024\n"));
             const QPointF at(2, edit->height() / 2);
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(edit, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(edit, &drop);
         },
         "20241999"},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        Type(QStringLiteral("1999"));
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("2024\n"));
        way.bringIn();
        EXPECT_EQ(edit->text(), QString::fromUtf8(way.shown));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("1999"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(way.shown));
    }
}

// A paste or drop fills the output area up to 32,767 characters and no further, so that no
// line can grow long enough to hold up the window; typing and listings are not bounded.
TEST_F(Form1Test, APasteFillsTheOutputAreaUpTo32767Characters)
{
    const QString huge(1'000'000, QLatin1Char('7'));
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    const struct
    {
        const char *name;
        QString before; // the output area, all of it selected if selectAll
        bool selectAll;
        QString paste;
        qsizetype after;
    } cases[] = {
        {"into an empty area", {}, false, huge, 32767},
        {"after a listing", {}, false, huge, 32767},
        {"over a selection, which makes room", QString(30'000, QLatin1Char('x')), true, huge, 32767},
        {"into a full area", QString(32767, QLatin1Char('x')), false, QStringLiteral("2024"), 32767},
        {"small enough", QStringLiteral("abc"), false, QStringLiteral("2024\n1999"), 12},
        {"never half a character", QString(32766, QLatin1Char('x')), false, emoji, 32766},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        memo->setPlainText(c.before);
        if (std::string_view(c.name) == "after a listing")
            PressMnemonic(Qt::Key_A);
        memo->setFocus();
        if (c.selectAll)
            memo->selectAll();
        else
            memo->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(c.paste);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText().size(), c.after);
    }
    // Dropped, the same.
    memo->clear();
    QMimeData data;
    data.setText(huge);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &drop);
    EXPECT_EQ(memo->toPlainText().size(), 32767) << "dropped";
    // Listings and typing go on past the bound.
    PressMnemonic(Qt::Key_A);
    QTest::keyClicks(memo, QStringLiteral("ok"));
    EXPECT_EQ(memo->toPlainText().size(), 32767 + ListingDayZero.join(QLatin1Char('\n')).size() + 1 + 2);
}

// The window is Dutch, so are Qt's own texts in it, whatever the locale.
TEST_F(Form1Test, ContextMenusAreDutch)
{
    // The entries without their access keys; the keys themselves must differ within a menu.
    const auto entries = [](QMenu *menu) {
        QStringList texts;
        QString keys;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                EXPECT_FALSE(keys.contains(text.at(amp + 1).toLower())) << text.toStdString();
                keys += text.at(amp + 1).toLower();
            }
            texts << QString(text).remove(QLatin1Char('&'));
        }
        delete menu;
        return texts;
    };
    const QStringList dutch{QStringLiteral("Ongedaan maken"),  QStringLiteral("Opnieuw"), QStringLiteral("Knippen"),
                            QStringLiteral("Kopiëren"),        QStringLiteral("Plakken"), QStringLiteral("Verwijderen"),
                            QStringLiteral("Alles selecteren")};
    EXPECT_EQ(entries(edit->createStandardContextMenu()), dutch);
    EXPECT_EQ(entries(memo->createStandardContextMenu()), dutch);
}

TEST_F(Form1Test, PastedNonsenseDrawsTheYearMessageAndChangesNothing)
{
    const QString pastes[] = {
        QString(1'000'000, QLatin1Char('9')),
        QStringLiteral("20") + QChar(0) + QStringLiteral("24"),
        QString(QChar(0)),
        QStringLiteral("\u0662\u0660\u0662\u0664"), // Arabic-Indic digits
        QStringLiteral("\u0968\u0966\u0968\u096a"), // Devanagari digits
        QStringLiteral("\uff12\uff10\uff12\uff14"), // fullwidth digits
        QStringLiteral("\u200f2024"), // right-to-left mark
        QStringLiteral("2024\u200e"), // left-to-right mark
        QStringLiteral("\u202e4202"), // right-to-left override
        QStringLiteral("2024") + QString::fromUtf8("\xf0\x9f\x90\xa3"), // an emoji
        QString::fromUtf8("\xf0\x9f\x90\xa3"),
        QStringLiteral("2.024"),
        QStringLiteral("2,024"),
        QStringLiteral("2\u202f024"), // narrow no-break space
        QStringLiteral("\u00a02024"),
    };
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QString before = memo->toPlainText();
    for (const QString &paste : pastes) {
        SCOPED_TRACE(paste.left(20).toStdString());
        QGuiApplication::clipboard()->setText(paste);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_FALSE(edit->text().isEmpty());
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, QStringLiteral("De invoer moet een jaartal zijn!"));
        EXPECT_EQ(memo->toPlainText(), before);
        EXPECT_EQ(PaasDatum, 45382.0);
    }
}

} // namespace
