// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memo.h"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

// Cuts a paste or drop to the room left under MaxLength, then leaves the insertion to
// QPlainTextEdit; text that fits goes on with its original mime data.
void TMemo::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    const QTextCursor cursor = textCursor();
    // The document's count includes its final paragraph separator, hence the - 1. Selected text is
    // not counted as kept, since a paste replaces it.
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype room = std::max<qsizetype>(0, MaxLength - kept);
    if (text.size() <= room)
        return QPlainTextEdit::insertFromMimeData(source);
    text.truncate(room);
    // Never half a character.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    QMimeData bounded;
    bounded.setText(text);
    QPlainTextEdit::insertFromMimeData(&bounded);
}
