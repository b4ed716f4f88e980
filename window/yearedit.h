// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// True for the characters that end a line wherever they stand (Unicode's mandatory breaks:
// line feed, carriage return, next line, vertical tab, form feed, and the line and paragraph
// separators).
bool IsLineBreak(QChar c) noexcept;

// The year field: a single-line field that keeps the first line of what is pasted or dropped
// into it, as the desktop's own single-line fields do. "2024" copied with its line ending
// gives 2024, not a field that looks like 2024 and holds a line break; and, as after any
// paste, Ctrl+Z gives back what the field held before.
class TYearEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TYearEdit(QWidget *parent = nullptr);

public Q_SLOTS:
    // The context menu's Paste: Qt 6.4 connects it by this name, later ones are connected here.
    void paste();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TFirstLine;

    // Runs what the user asked for; a paste with a line break in it is made again, cut there.
    template <class Action>
    auto UserAction(Action &&action);

    // Set while the user's action is handled: an insertion with a line break is then taken
    // back by Qt, and made again, as one undoable step, with the first line alone.
    bool m_userAction = false;
    // The field's text, as it would have been, up to the first line break.
    QString m_upToTheBreak;
};
