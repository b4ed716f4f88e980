// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

TShortDateFormat TShortDateFormat::User()
{
    // The browser's first language, as Qt reads it: en-US where the browser names none, and
    // a language Qt does not know as the C locale, which gives the fallback.
    return TShortDateFormat(QLocale::system());
}
