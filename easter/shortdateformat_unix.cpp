// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortdateformat.h"

TShortDateFormat TShortDateFormat::User()
{
    // The environment, as the C library reads it. Qt reads a POSIX name itself: codeset and
    // modifier aside, and C, POSIX and names it does not know as the C locale.
    return TShortDateFormat(QLocale(PosixLocaleName("LC_TIME")));
}
