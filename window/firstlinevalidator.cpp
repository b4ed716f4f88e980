// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstlinevalidator.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

} // namespace

QValidator::State TFirstLineValidator::validate(QString &input, int &pos) const
{
    const auto first = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
    if (first == input.cend())
        return Acceptable;
    // Typing cannot make a line break, so all of them came in one insertion, which ends
    // where the cursor now stands: what follows the first break up to there goes.
    const auto last = std::find_if(input.crbegin(), input.crend(), IsLineBreak).base();
    const int from = int(first - input.cbegin());
    const int to = std::max(pos, int(last - input.cbegin()));
    input.remove(from, to - from);
    pos = from;
    return Acceptable;
}
