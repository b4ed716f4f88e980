// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oneline.h"

#include <QList>

// Turns a string into text that stays on one line: control and format characters and separators of
// lines or paragraphs become visible escapes, and the quoted form adds its quotes on top of that.
QString EscapedForOneLine(const QString &value)
{
    QString escaped;
    for (const char32_t c : value.toUcs4()) {
        // clang-format off
        switch (c) {
        case U'\\': escaped += QLatin1String("\\\\"); continue;
        // The continue moves on to the next character; falling through to the category switch
        // would add a second escape for the same newline.
        case U'\n': escaped += QLatin1String("\\n"); continue;
        case U'\r': escaped += QLatin1String("\\r"); continue;
        case U'\t': escaped += QLatin1String("\\t"); continue;
        case U'\x1b': escaped += QLatin1String("\\e"); continue;
        }
        // clang-format on
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            escaped += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
            break;
        default:
            escaped += QString::fromUcs4(&c, 1);
        }
    }
    return escaped;
}

QString QuotedForOneLine(const QString &value)
{
    // Quotes are escaped after the backslashes, or the backslash put before each quote would
    // itself be doubled.
    return QLatin1Char('"') + EscapedForOneLine(value).replace(QLatin1Char('"'), QLatin1String("\\\""))
           + QLatin1Char('"');
}
