// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text as one line that cannot steer the terminal: control, format and separator
// characters, and the backslash, written as escapes, such as \n, \e, \\ and \x7f.
QString EscapedForOneLine(const QString &value);

// A value in double quotes, as the program's one-line messages show it: what could break
// that line or steer the terminal (control, format and separator characters), the quote and
// the backslash are written as escapes, such as \n, \e, \" and \x7f.
QString QuotedForOneLine(const QString &value);
